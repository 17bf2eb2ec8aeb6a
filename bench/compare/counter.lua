-- A timer: each step moves it on by 0.0013 seconds; at 1 second a lap is counted.
-- repr: a decimal as KIV and Python print it (the shortest digits that read back).
function repr(v)
  for p = 1, 17 do
    if tonumber(string.format("%." .. p .. "g", v)) == v then
      local e = tonumber(string.format("%." .. (p - 1) .. "e", v):match("e([-+]%d+)$"))
      return string.format("%." .. math.max(p - 1 - e, 1) .. "f", v)
    end
  end
end
clock = 0.0
laps = 0
total = 0.0
for _ = 1, 9000 do
  for _ = 1, 1000 do
    clock = clock + 0.0013
    if clock >= 1 then
      clock = clock - 1
      laps = laps + 1
    end
  end
  total = total + clock
end
print(tostring(laps))
print(repr(clock))
print(repr(total))
