-- The helpers that the tool and menu scripts share, in the global table
-- ToolUtil. Written in the Lua that versions 5.0 and 5.1 have in common: no
-- '#' or '%' operators, no string.match, no varargs.

ToolUtil = {}

-- How far, in view pixels, the paint bucket looks from the middle of each
-- segment for the region it fills.
ToolUtil.FLOOD_RADIUS = 3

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

-- A turn about a centre, summed from the pointer's directions move by move,
-- each the shorter way from the one before: where the direction jumps from
-- pi to -pi (straight left of the centre) the turn goes on, and it goes on
-- past half a circle. StartTurn takes the direction at the press; AddTurn
-- the direction now, answering the turn so far (also in turn.sum).
function ToolUtil.StartTurn(angle)
	return { last = angle, sum = 0 }
end

function ToolUtil.AddTurn(turn, angle)
	turn.sum = turn.sum + ToolUtil.WrapAngle(angle - turn.last)
	turn.last = angle
	return turn.sum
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
-- the record for a new press; Prepare records the step the first time only
-- and marks the document changed. A press that changes the selection before
-- its drag changes anything holds the layer's state first with HoldEdit
-- instead: Prepare then records that state, so that Undo gives back the
-- selection from before the press, and a click that only selected records
-- no step.
function ToolUtil.BeginEdit(tool)
	tool.undoPrepared = false
	tool.holding = false
	tool.travelled = false
end

function ToolUtil.HoldEdit(tool, si)
	ToolUtil.BeginEdit(tool)
	if tool.heldState == nil then
		tool.heldState = VANU.LayerState:new_local()
	end
	si.document:WriteLayerState(tool.heldState, si.layer)
	tool.heldLayer = si.layer
	tool.holding = true
end

function ToolUtil.PrepareEdit(tool, si)
	if tool.undoPrepared then return end
	-- A state is only ever read back into the layer it was written from.
	if tool.holding and tool.heldLayer == si.layer then
		si.document:PrepUndoFrom(si.layer, tool.heldState)
	else
		si.document:PrepUndo(si.layer)
	end
	si.document:SetDirty()
	tool.undoPrepared = true
end

-- For a command that may change nothing (keying what is keyed already):
-- after HoldEdit and the change, the held state becomes the undo step, and
-- the change is finished as FinishEdit does, only when the layer differs
-- from it now. True then.
function ToolUtil.FinishEditIfChanged(tool, si, channel)
	if not si.document:PrepUndoAfterChange(si.layer, tool.heldState) then
		return false
	end
	ToolUtil.FinishEdit(si, channel)
	return true
end

-- Whether the pointer has left the pixel of the press since BeginEdit: a
-- drag changes nothing before, so that a click poses, keys and records
-- nothing. Once it has left, it counts as gone also when it comes back.
function ToolUtil.HasTravelled(tool, event)
	if not tool.travelled then
		tool.travelled = event.pt.x ~= event.startPt.x or event.pt.y ~= event.startPt.y
	end
	return tool.travelled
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

-- The point, edge and shape under the event's pointer, as the editing view
-- picks them: -1 (and -1) for none.
function ToolUtil.PickPoint(event)
	return event.view:PickPoint(event.pt)
end

function ToolUtil.PickEdge(event)
	return event.view:PickEdge(event.pt, -1, -1)
end

function ToolUtil.PickShape(event, last)
	if last == nil then last = -1 end
	return event.view:PickShape(event.pt, last)
end

-- Draws the document again into the editing view of the event and shows it
-- (every editing view without one). Picking draws into the view's picture,
-- so a tool that picked redraws before the view is shown again.
function ToolUtil.Redraw(event)
	if event ~= nil and event.view ~= nil then
		event.view:DrawMe()
	else
		VANU.Redraw()
	end
end

-- A press on point hit: without Shift a point that is not selected becomes
-- the only selected one; with Shift it is added to the selection or, when it
-- was selected, taken out of it.
function ToolUtil.ClickSelect(mesh, hit, shift)
	local point = mesh:Point(hit)
	if shift then
		point.fSelected = not point.fSelected
	elseif not point.fSelected then
		mesh:SelectNone()
		point.fSelected = true
	end
end

-- Selection by a dragged box, kept in the tool's table while the button is
-- held. StartBox at the press: the current selection is kept in every
-- point's fPrevSelected; it is dropped first unless keep (by default Shift
-- or Ctrl is held). UpdateBox on each move and at the release: the points the
-- view shows inside the rectangle on its screen from the press to the pointer,
-- the one DrawBox draws, are added to the selection kept at the start (taken
-- out with deselect, by default while Ctrl is held), whatever turns the layer
-- or the view. EndBox forgets the box. The view walks the points itself: a
-- walk in Lua on every move of the pointer would take seconds on a large
-- drawing. The mesh is the current layer's.
function ToolUtil.StartBox(tool, mesh, event, keep)
	if keep == nil then keep = event.shiftKey or event.ctrlKey end
	mesh:StartBoxSelection(keep)
	tool.boxing = true
	tool.boxFrom = ToolUtil.CopyPoint(event.startPt)
	tool.boxTo = ToolUtil.CopyPoint(event.pt)
end

function ToolUtil.UpdateBox(tool, mesh, event, deselect)
	if not tool.boxing or event.view == nil then return end
	if deselect == nil then deselect = event.ctrlKey end
	tool.boxTo = ToolUtil.CopyPoint(event.pt)
	event.view:SelectScreenBox(mesh, nil, tool.boxFrom, tool.boxTo, deselect)
end

function ToolUtil.EndBox(tool)
	tool.boxing = false
end

function ToolUtil.DrawBox(tool, view)
	if not tool.boxing or view == nil then return end
	local g = view:Graphics()
	local xs = {tool.boxFrom.x, tool.boxTo.x, tool.boxTo.x, tool.boxFrom.x}
	local ys = {tool.boxFrom.y, tool.boxFrom.y, tool.boxTo.y, tool.boxTo.y}
	local corners = {}
	for i = 1, 4 do
		local p = QE.Point:new_local()
		p:Set(xs[i], ys[i])
		local v = QE.Vector2:new_local()
		g:ScreenToWorld(p, v)
		corners[i] = v
	end
	g:SetColor(0, 0, 0, 255)
	for i = 1, 4 do
		local j = i + 1
		if j > 4 then j = 1 end
		g:DrawLine(corners[i].x, corners[i].y, corners[j].x, corners[j].y)
	end
end

-- A copy of the screen point p owned by Lua.
function ToolUtil.CopyPoint(p)
	local copy = QE.Point:new_local()
	copy:Set(p.x, p.y)
	return copy
end

-- The one selected point and the nearest other point, to weld the first
-- onto the second; nil without exactly one selected point, or when the
-- nearest point is its neighbour on a curve (welding would fold the curve).
function ToolUtil.WeldTarget(mesh)
	local list, count = ToolUtil.SelectedPoints(mesh)
	if count ~= 1 then return nil end
	local moving = list[1]
	local target = mesh:ClosestPoint(mesh:Point(moving).fPos, moving)
	if target < 0 or mesh:ArePointsAdjacent(moving, target) then return nil end
	return moving, target
end

-- Welds point moving onto point target, which stays selected; false when the
-- mesh welded nothing.
function ToolUtil.Weld(si, mesh, moving, target)
	if not mesh:WeldPoints(moving, target, si.frame) then return false end
	if target > moving then target = target - 1 end
	mesh:SelectNone()
	mesh:Point(target).fSelected = true
	return true
end

-- At the release of a drag that moved point moving: with the tool's autoWeld
-- on, the point is welded onto the point under the pointer (neither itself
-- nor its neighbour on a curve). The view is drawn again afterwards: picking
-- drew into its picture, and a weld changes the curve's shape from what the
-- drag's last drawing shows.
function ToolUtil.WeldOnRelease(tool, si, event, mesh, moving)
	if not tool.autoWeld then return end
	local target = ToolUtil.PickPoint(event)
	if target >= 0 and target ~= moving and not mesh:ArePointsAdjacent(moving, target) then
		ToolUtil.Weld(si, mesh, moving, target)
	end
	ToolUtil.Redraw(event)
end

-- The bone under the pointer of a bone tool's press, made the only selected
-- bone (a tool that edits it holds its edit first: HoldEdit). Nil without a
-- skeleton, a view or a bone there.
function ToolUtil.GrabBone(si, event)
	local skel = si:Skeleton()
	local view = event.view or si.view
	if skel == nil or view == nil then return nil end
	local id = view:PickBone(event.pt, event.vec, si.layer, false)
	local bone = skel:Bone(id)
	if bone == nil then return nil end
	skel:SelectNone()
	bone.fSelected = true
	return id, bone, skel
end

-- Space in a point tool: welds the one selected point onto the nearest other
-- point, as one undo step; nothing when there is nothing to weld.
function ToolUtil.WeldOnSpace(tool, si, event)
	local mesh = si:Mesh()
	if mesh == nil or event.keyCode ~= 32 then return end
	local moving, target = ToolUtil.WeldTarget(mesh)
	if moving == nil then return end
	ToolUtil.BeginEdit(tool)
	ToolUtil.PrepareEdit(tool, si)
	ToolUtil.Weld(si, mesh, moving, target)
	ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_MOTION)
	VANU.Redraw()
end

-- Whether the key event is Delete or Backspace without Ctrl or Alt: the
-- keys that delete what a tool has selected (Edit > Clear and Edit > Cut
-- hand the tool a plain Delete).
function ToolUtil.IsDeleteKey(event)
	if event.ctrlKey or event.altKey then return false end
	return event.keyCode == QE.GUI.KEY_DELETE or event.keyCode == QE.GUI.KEY_BACKSPACE
end

-- Delete or Backspace in a point tool: the selected points are deleted, as
-- one undo step, together with the curves and shapes that no longer have
-- enough points. True when the key was one of those, so that the tool can
-- forget a drag that named the points.
function ToolUtil.DeleteSelectedPoints(si, event)
	if not ToolUtil.IsDeleteKey(event) then return false end
	local mesh = si:Mesh()
	if mesh == nil or si:CountSelectedPoints() == 0 then return true end
	si.document:PrepUndo(si.layer)
	-- In one pass: deleting them one by one walks the whole mesh for each.
	mesh:DeleteSelectedPoints()
	ToolUtil.FinishDeletion(si)
	return true
end

-- Delete or Backspace in Select Shape: the selected shapes are deleted, as
-- one undo step; their points and curves stay.
function ToolUtil.DeleteSelectedShapes(si, event)
	if not ToolUtil.IsDeleteKey(event) then return false end
	local mesh = si:Mesh()
	if mesh == nil then return true end
	local prepared = false
	for i = mesh:CountShapes() - 1, 0, -1 do
		if mesh:Shape(i).fSelected then
			if not prepared then
				si.document:PrepUndo(si.layer)
				prepared = true
			end
			mesh:DeleteShape(i)
		end
	end
	if prepared then ToolUtil.FinishDeletion(si) end
	return true
end

-- Delete or Backspace in a bone tool: the selected bones are deleted with
-- the bones below them, as one undo step. The layers inside the bone layer
-- keep following the bones that stay: what followed a deleted bone follows
-- the nearest ancestor left, or nothing.
function ToolUtil.DeleteSelectedBones(si, event)
	if not ToolUtil.IsDeleteKey(event) then return false end
	local skel = si:Skeleton()
	if skel == nil or skel:SelectedBoneID() < 0 then return true end
	si.document:PrepUndo(si.layer)
	local group = si:LayerAsGroup(si.layer)
	local id = skel:SelectedBoneID()
	while id >= 0 do
		if group ~= nil then
			for i = 0, group:CountLayers() - 1 do
				group:Layer(i):DeleteParentBone(id)
			end
		end
		skel:DeleteBone(id)
		id = skel:SelectedBoneID()
	end
	skel:UpdateBoneMatrix(-1)
	ToolUtil.FinishDeletion(si)
	return true
end

-- After a deletion: the layer shows the frame again, the document is
-- changed, and the panels and views show what is left.
function ToolUtil.FinishDeletion(si)
	si.layer:UpdateCurFrame()
	ToolUtil.FinishEdit(si, nil)
	si:UpdateSelectedChannels()
	si:UpdateUI()
	VANU.Redraw()
end

-- The "Auto-weld" box of a point tool's options bar: it shows and sets the
-- tool's autoWeld field and sends the tool's MSG_AUTOWELD.
function ToolUtil.AutoWeldLayout(tool, layout)
	tool.autoWeldBox = QE.GUI.CheckBox("Auto-weld", tool.MSG_AUTOWELD)
	layout:AddChild(tool.autoWeldBox)
end

function ToolUtil.AutoWeldUpdate(tool)
	if tool.autoWeldBox ~= nil then
		tool.autoWeldBox:SetValue(tool.autoWeld)
	end
end

function ToolUtil.AutoWeldMessage(tool, msg)
	if msg == tool.MSG_AUTOWELD and tool.autoWeldBox ~= nil then
		tool.autoWeld = tool.autoWeldBox:Value()
	end
end

-- Whether v lies inside the outline that the selected segments make (even
-- and odd crossings of a ray to the right, along each segment's curve).
function ToolUtil.InsideSelectedSegments(mesh, v)
	local inside = false
	local steps = 16
	for c = 0, mesh:CountCurves() - 1 do
		local curve = mesh:Curve(c)
		for s = 0, curve:CountSegments() - 1 do
			if curve:IsSegmentSelected(s) then
				local a = curve:PointOnSegment(s, 0)
				for k = 1, steps do
					local b = curve:PointOnSegment(s, k / steps)
					if (a.y > v.y) ~= (b.y > v.y) then
						local x = a.x + (v.y - a.y) * (b.x - a.x) / (b.y - a.y)
						if v.x < x then inside = not inside end
					end
					a = b
				end
			end
		end
	end
	return inside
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
-- and fills it with a new shape. curvature is one number for every point or
-- a list with one for each. The undo step is recorded first; afterwards only
-- the new points are selected. Answers the new shape's index, -1 when none
-- was made.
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
	for i = 1, count do
		local point = mesh:Point(first + i - 1)
		point.fSelected = true
		if type(curvature) == "table" then
			point:SetCurvature(curvature[i], frame)
		else
			point:SetCurvature(curvature, frame)
		end
	end
	local shape = si:CreateShape(true, frame)
	ToolUtil.FinishEdit(si, nil)
	return shape
end
