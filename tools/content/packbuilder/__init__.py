"""Turns the text sources of the sample pack into the files that the client and the sandbox read."""
