-- The helpers that the tool and menu scripts share, in the global table
-- ToolUtil. Written in the Lua that versions 5.0 and 5.1 have in common: no
-- '#' or '%' operators, no string.match, no varargs.

ToolUtil = {}

-- How near, in view pixels, the pointer must be to pick a point or an edge.
ToolUtil.PICK_RADIUS = 8

-- The channel ids that NewKeyframe announces (the Timeline's channel rows).
ToolUtil.CH_LAYER_TRANSLATION = 10000
ToolUtil.CH_LAYER_SCALE = 10001
ToolUtil.CH_LAYER_ROTATION_Z = 10002
ToolUtil.CH_POINT_MOTION = 10020
ToolUtil.CH_POINT_CURVATURE = 10022
ToolUtil.CH_FILL_COLOR = 10024
ToolUtil.CH_LINE_COLOR = 10026
ToolUtil.CH_BONE_ANGLE = 10030
ToolUtil.CH_BONE_POSITION = 10032
ToolUtil.CH_BONE_SCALE = 10034

-- A new vector (x, y) owned by Lua.
function ToolUtil.Vector(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

-- A copy of v owned by Lua.
function ToolUtil.Copy(v)
	return ToolUtil.Vector(v.x, v.y)
end

function ToolUtil.Distance(a, b)
	local dx = a.x - b.x
	local dy = a.y - b.y
	return math.sqrt(dx * dx + dy * dy)
end

-- The angle of the direction from centre to v, in radians.
function ToolUtil.Angle(centre, v)
	return math.atan2(v.y - centre.y, v.x - centre.x)
end

-- An angle brought into -pi .. pi.
function ToolUtil.WrapAngle(angle)
	while angle > math.pi do angle = angle - 2 * math.pi end
	while angle < -math.pi do angle = angle + 2 * math.pi end
	return angle
end

-- The layer kinds a tool can work on.
function ToolUtil.IsVectorLayer(si)
	return si.layer ~= nil and si.layer:LayerType() == VANU.LT_VECTOR
end

function ToolUtil.IsBoneLayer(si)
	return si.layer ~= nil and si.layer:IsBoneType()
end

-- v moved onto the grid when grid snapping is on.
function ToolUtil.Snap(si, v)
	if si.gridOn then
		si:SnapToGrid(v)
	end
	return v
end

-- The document position of the event, snapped to the grid when it is on: a
-- new vector owned by Lua.
function ToolUtil.EventVec(si, event)
	return ToolUtil.Snap(si, ToolUtil.Copy(event.vec))
end

-- An edit records its undo step once, before its first change. Begin resets
-- the record for a new press; Prepare records the step the first time only.
function ToolUtil.BeginEdit(tool)
	tool.undoPrepared = false
end

function ToolUtil.PrepareEdit(tool, si)
	if not tool.undoPrepared then
		si.document:PrepUndo(si.layer)
		tool.undoPrepared = true
	end
end

-- After a change: the document is dirty, and the channel that got a key (nil
-- for none) is announced to the Timeline.
function ToolUtil.FinishEdit(si, channel)
	si.document:SetDirty()
	if channel ~= nil then
		si:NewKeyframe(channel)
	end
end

-- The selected points' positions keyed at the current frame.
function ToolUtil.KeySelectedPoints(si)
	si:AddPointKeyframe(si.frame)
end

-- The indices of the mesh's selected points, in order, and their count.
function ToolUtil.SelectedPoints(mesh)
	local list = {}
	local count = 0
	for i = 0, mesh:CountPoints() - 1 do
		if mesh:Point(i).fSelected then
			count = count + 1
			list[count] = i
		end
	end
	return list, count
end

function ToolUtil.CountSelectedPoints(mesh)
	local list, count = ToolUtil.SelectedPoints(mesh)
	return count
end

-- The point under the event's pointer, -1 for none: picked by the view when
-- there is one, otherwise the nearest point within the pick radius in
-- document units.
function ToolUtil.PickPoint(si, event, mesh)
	if event.view ~= nil then
		return event.view:PickPoint(event.pt)
	end
	local nearest = mesh:ClosestPoint(event.vec)
	if nearest >= 0 then
		local radius = si:PixelToDoc(ToolUtil.PICK_RADIUS)
		if ToolUtil.Distance(mesh:Point(nearest).fPos, event.vec) > radius then
			return -1
		end
	end
	return nearest
end

-- The curve and segment under the event's pointer, -1 and -1 for none.
function ToolUtil.PickEdge(si, event, mesh)
	if event.view ~= nil then
		return event.view:PickEdge(event.pt, -1, -1)
	end
	-- Without a view: the segment whose samples come nearest, within the
	-- pick radius.
	local radius = si:PixelToDoc(ToolUtil.PICK_RADIUS)
	local bestCurve, bestSegment, best = -1, -1, radius
	for c = 0, mesh:CountCurves() - 1 do
		local curve = mesh:Curve(c)
		for s = 0, curve:CountSegments() - 1 do
			for k = 0, 16 do
				local d = ToolUtil.Distance(curve:PointOnSegment(s, k / 16), event.vec)
				if d < best then
					best, bestCurve, bestSegment = d, c, s
				end
			end
		end
	end
	return bestCurve, bestSegment
end

-- The shape under the event's pointer, -1 for none (needs the view).
function ToolUtil.PickShape(si, event)
	if event.view ~= nil then
		return event.view:PickShape(event.pt)
	end
	return -1
end

-- The preference key of one of a tool's settings: the tool's table name,
-- an underscore and the setting's name.
function ToolUtil.PrefKey(toolName, setting)
	return toolName .. "_" .. setting
end

-- Asks for a width and a height in pixels in a modal dialog titled title,
-- showing the given values first. Answers true and the two values after OK
-- (each from 1 to 10000), false after Cancel.
function ToolUtil.AskSize(title, width, height)
	local answer = {}
	local dialog = QE.GUI.SimpleDialog(title, {
		UpdateWidgets = function(self)
			self.widthField:SetValue(width)
			self.heightField:SetValue(height)
		end,
		OnValidate = function(self)
			local ok = self:Validate(self.widthField, 1, 10000)
			return self:Validate(self.heightField, 1, 10000) and ok
		end,
		OnOK = function(self)
			answer.width = self.widthField:FloatValue()
			answer.height = self.heightField:FloatValue()
		end,
	})
	local layout = dialog:GetLayout()
	dialog.widthField = QE.GUI.TextControl(64, "", 0, QE.GUI.FIELD_UFLOAT)
	dialog.heightField = QE.GUI.TextControl(64, "", 0, QE.GUI.FIELD_UFLOAT)
	layout:PushH()
	layout:AddChild(QE.GUI.StaticText("Width (pixels):"))
	layout:AddChild(dialog.widthField)
	layout:Pop()
	layout:PushH()
	layout:AddChild(QE.GUI.StaticText("Height (pixels):"))
	layout:AddChild(dialog.heightField)
	layout:Pop()
	if dialog:DoModal() ~= QE.GUI.MSG_OK or answer.width == nil then
		return false
	end
	return true, answer.width, answer.height
end

-- Adds a closed curve through the points ({x, y} pairs, in the current
-- layer's coordinates) of the current vector layer at the current frame,
-- every point with the given curvature, and fills it with a new shape. The
-- undo step is recorded first; afterwards only the new points are selected.
-- Answers the new shape's index, -1 when none was made.
function ToolUtil.InsertClosedCurve(si, points, curvature)
	local mesh = si:Mesh()
	if mesh == nil then return -1 end
	local frame = si.frame
	si.document:PrepUndo(si.layer)
	mesh:SelectNone()
	local first = mesh:CountPoints()
	local count = 0
	for i, p in ipairs(points) do
		local v = ToolUtil.Vector(p[1], p[2])
		if i == 1 then
			mesh:AddLonePoint(v, frame)
		else
			mesh:AppendPoint(v, frame)
		end
		count = i
	end
	local curve = mesh:Curve(mesh:CountCurves() - 1)
	curve.fClosed = true
	for i = first, first + count - 1 do
		local point = mesh:Point(i)
		point.fSelected = true
		point:SetCurvature(curvature, frame)
	end
	local shape = si:CreateShape(true, frame)
	ToolUtil.FinishEdit(si, nil)
	return shape
end
