"""The layout language: styles, placement, and the options that each widget class is given."""
