"""Local stand-ins for the maker's servers and the agency sites. README.md tells how to use and extend them."""
