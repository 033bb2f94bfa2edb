-- a file whose results the host drops
Loaded = true
return 1, 2, 3
