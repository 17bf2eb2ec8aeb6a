-- A bouncing ball: gravity, a floor that takes some speed at each bounce, two walls.
-- repr: a decimal as KIV and Python print it (the shortest digits that read back).
function repr(v)
  for p = 1, 17 do
    if tonumber(string.format("%." .. p .. "g", v)) == v then
      local e = tonumber(string.format("%." .. (p - 1) .. "e", v):match("e([-+]%d+)$"))
      return string.format("%." .. math.max(p - 1 - e, 1) .. "f", v)
    end
  end
end
gravity = 9.81
dt = 0.05
damping = 0.8
bounces = 0
walls = 0
for _ = 1, 1500 do
  ht = 100.0
  vy = 0.0
  px = 0.0
  vx = 37.5
  for _ = 1, 1000 do
    vy = vy - gravity * dt
    ht = ht + vy * dt
    px = px + vx * dt
    if ht < 0 then
      ht = 0 - ht
      vy = 0 - vy * damping
      bounces = bounces + 1
    end
    if px > 240 then
      px = 480 - px
      vx = 0 - vx
      walls = walls + 1
    end
    if px < -240 then
      px = -480 - px
      vx = 0 - vx
      walls = walls + 1
    end
  end
end
print(tostring(bounces))
print(tostring(walls))
print(repr(ht))
print(repr(px))
