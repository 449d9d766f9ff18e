"""Vector art: every function here returns SVG text."""
