"""Every module in this folder is a server: its `start(sandbox)` begins to listen and adds its settings."""
