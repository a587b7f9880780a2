"""Invented solicitations, and the files in which the maker would deliver them.

catalog     the notices, items and parts, as plain objects; the same on every run
vocabulary  the words that they are made of
packages    a notice as a release package
tables      the writer of table and memo files; index writes their compound index
"""
