-- The Pan View and Orbit View tools change how the view shows the document,
-- never the document.

local function distance(ax, ay, bx, by)
	return math.sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by))
end

-- Pan View: a plain drag moves the picture with the pointer, also where the
-- release comes without a move before it; Shift zooms, Ctrl turns it.
do
	local doc, v, layers = fixture("Ground", "QE_PanView")
	local x0, y0 = pixel_of(v, layers.Ground, 0, 0)
	press(v, 100, 100)
	move(v, 120, 110)
	release(v, 140, 120)
	local x1, y1 = pixel_of(v, layers.Ground, 0, 0)
	eq(x1 - x0, 40, "the picture moves across with the pointer")
	eq(y1 - y0, 20, "and down")
	eq(is_dirty(doc) or can_undo(doc), false, "the document does not change")
end
do
	local doc, v, layers = fixture("Ground", "QE_PanView")
	local ax, ay = pixel_of(v, layers.Ground, 0, 0)
	local bx, by = pixel_of(v, layers.Ground, 0.5, 0)
	local before = distance(ax, ay, bx, by)
	press(v, 150, 100, "shift")
	move(v, 200, 150, "shift")
	release(v, 250, 200, "shift")
	ax, ay = pixel_of(v, layers.Ground, 0, 0)
	bx, by = pixel_of(v, layers.Ground, 0.5, 0)
	eq(math.abs(distance(ax, ay, bx, by) - before) > 5, true, "Shift zooms")
end
do
	local doc, v, layers = fixture("Ground", "QE_PanView")
	press(v, 300, 150, "ctrl")
	move(v, 300, 200, "ctrl")
	release(v, 250, 250, "ctrl")
	local ax, ay = pixel_of(v, layers.Ground, 0, 0)
	local bx, by = pixel_of(v, layers.Ground, 0.5, 0)
	eq(math.abs(by - ay) > 5, true, "Ctrl turns the picture")
end

-- Orbit View: the drag switches the outside view on and turns the observer.
do
	local doc, v, layers = fixture("Ground", "QE_OrbitView")
	allow_3d(doc, true)
	eq(doc:IsOutsideViewEnabled(), false, "the outside view starts off")
	local start = QE.Matrix:new_local()
	doc:GetOutsideViewMatrix(start)
	press(v, 200, 150)
	local down = QE.Matrix:new_local()
	doc:GetOutsideViewMatrix(down)
	move(v, 240, 150)
	release(v, 280, 160)
	eq(doc:IsOutsideViewEnabled(), true, "the press switches it on")
	local after = QE.Matrix:new_local()
	doc:GetOutsideViewMatrix(after)
	local p = QE.Vector3:new_local()
	p:Set(0.5, 0.3, 0)
	local q = QE.Vector3:new_local()
	q:Set(0.5, 0.3, 0)
	down:Transform(p)
	after:Transform(q)
	eq(math.abs(p.x - q.x) + math.abs(p.y - q.y) > 0.01, true, "the drag turns the observer")
	eq(can_undo(doc), false, "no undo step")
end
