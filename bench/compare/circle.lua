-- Counting squares: of a 201 by 201 grid, how many lie inside a circle and how many on its rim.
inside = 0
ring = 0
radius = 60
for _ = 1, 80 do
  radius = radius + 1
  inner = radius * radius
  outer = inner + radius + radius
  i = -100
  for _ = 1, 201 do
    j = -100
    for _ = 1, 201 do
      d = i * i + j * j
      if d < inner then
        inside = inside + 1
      else
        if d < outer then
          ring = ring + 1
        end
      end
      j = j + 1
    end
    i = i + 1
  end
end
print(tostring(inside))
print(tostring(ring))
