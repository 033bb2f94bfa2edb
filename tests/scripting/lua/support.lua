-- The checks of the Lua test files. Every failure is kept in test_failures;
-- the driver reports them with the file's name.
test_failures = {}

local function describe(v)
	if type(v) == "string" then return string.format("%q", v) end
	return tostring(v)
end

function fail(label, text)
	table.insert(test_failures, label .. ": " .. text)
end

function eq(actual, expected, label)
	if actual ~= expected then
		fail(label, "got " .. describe(actual) .. ", expected " .. describe(expected))
	end
end

function near(actual, expected, tolerance, label)
	if type(actual) ~= "number" or math.abs(actual - expected) > tolerance then
		fail(label, "got " .. describe(actual) .. ", expected " .. describe(expected))
	end
end

-- The message of the error that fn raises with its "chunk:line: " position
-- removed, and whether that position was there; nil when fn raises none.
function error_of(fn)
	local ok, message = pcall(fn)
	if ok then return nil end
	message = tostring(message)
	local rest = string.match(message, "^[^\n]-:%d+: (.*)$")
	if rest then return rest, true end
	return message, false
end

-- fn must raise exactly the text, after the script position.
function raises(fn, expected, label)
	local message, positioned = error_of(fn)
	if message == nil then
		fail(label, "raised nothing, expected " .. describe(expected))
		return
	end
	eq(message, expected, label)
	if not positioned then fail(label, "the error has no script position") end
end

-- Runs check(row) for every row of the table of cases.
function cases(rows, check)
	for i, row in ipairs(rows) do check(row, i) end
end

-- The numbers of the mesh's selected points, in order, as one string.
function selected_points(mesh)
	local list = {}
	for i = 0, mesh:CountPoints() - 1 do
		if mesh:Point(i).fSelected then table.insert(list, tostring(i)) end
	end
	return table.concat(list, " ")
end
