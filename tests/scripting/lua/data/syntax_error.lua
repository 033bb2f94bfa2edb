-- a file that does not parse
local x = = 1
