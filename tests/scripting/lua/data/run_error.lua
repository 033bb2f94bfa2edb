-- a file that fails while it runs
local t = nil
error("at run time")
