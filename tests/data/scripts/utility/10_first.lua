-- Runs before 20_update_table.lua: folders are listed by name.
trace = trace or {}
table.insert(trace, "utility 10")
