-- A game loop: ten balls, each frame updates their x, y and falling speed, thirty variables in all.
x1 = -180
y1 = 69
vy1 = 0
x2 = -140
y2 = 78
vy2 = 0
x3 = -100
y3 = 87
vy3 = 0
x4 = -60
y4 = 96
vy4 = 0
x5 = -20
y5 = 105
vy5 = 0
x6 = 20
y6 = 114
vy6 = 0
x7 = 60
y7 = 123
vy7 = 0
x8 = 100
y8 = 132
vy8 = 0
x9 = 140
y9 = 141
vy9 = 0
x10 = 180
y10 = 150
vy10 = 0
for _ = 1, 300 do
  for _ = 1, 1000 do
    x1 = x1 + 3
    vy1 = vy1 - 1
    y1 = y1 + vy1
    if y1 < 0 then
      y1 = 0
      vy1 = 0 - vy1
    end
    if x1 > 240 then
      x1 = x1 - 480
    end
    x2 = x2 - 5
    vy2 = vy2 - 1
    y2 = y2 + vy2
    if y2 < 0 then
      y2 = 0
      vy2 = 0 - vy2
    end
    if x2 < -240 then
      x2 = x2 + 480
    end
    x3 = x3 + 7
    vy3 = vy3 - 1
    y3 = y3 + vy3
    if y3 < 0 then
      y3 = 0
      vy3 = 0 - vy3
    end
    if x3 > 240 then
      x3 = x3 - 480
    end
    x4 = x4 + 2
    vy4 = vy4 - 1
    y4 = y4 + vy4
    if y4 < 0 then
      y4 = 0
      vy4 = 0 - vy4
    end
    if x4 > 240 then
      x4 = x4 - 480
    end
    x5 = x5 - 4
    vy5 = vy5 - 1
    y5 = y5 + vy5
    if y5 < 0 then
      y5 = 0
      vy5 = 0 - vy5
    end
    if x5 < -240 then
      x5 = x5 + 480
    end
    x6 = x6 + 6
    vy6 = vy6 - 1
    y6 = y6 + vy6
    if y6 < 0 then
      y6 = 0
      vy6 = 0 - vy6
    end
    if x6 > 240 then
      x6 = x6 - 480
    end
    x7 = x7 - 1
    vy7 = vy7 - 1
    y7 = y7 + vy7
    if y7 < 0 then
      y7 = 0
      vy7 = 0 - vy7
    end
    if x7 < -240 then
      x7 = x7 + 480
    end
    x8 = x8 + 8
    vy8 = vy8 - 1
    y8 = y8 + vy8
    if y8 < 0 then
      y8 = 0
      vy8 = 0 - vy8
    end
    if x8 > 240 then
      x8 = x8 - 480
    end
    x9 = x9 - 7
    vy9 = vy9 - 1
    y9 = y9 + vy9
    if y9 < 0 then
      y9 = 0
      vy9 = 0 - vy9
    end
    if x9 < -240 then
      x9 = x9 + 480
    end
    x10 = x10 + 5
    vy10 = vy10 - 1
    y10 = y10 + vy10
    if y10 < 0 then
      y10 = 0
      vy10 = 0 - vy10
    end
    if x10 > 240 then
      x10 = x10 - 480
    end
  end
end
print(tostring(x1))
print(tostring(y1))
print(tostring(vy1))
print(tostring(x2))
print(tostring(y2))
print(tostring(vy2))
print(tostring(x3))
print(tostring(y3))
print(tostring(vy3))
print(tostring(x4))
print(tostring(y4))
print(tostring(vy4))
print(tostring(x5))
print(tostring(y5))
print(tostring(vy5))
print(tostring(x6))
print(tostring(y6))
print(tostring(vy6))
print(tostring(x7))
print(tostring(y7))
print(tostring(vy7))
print(tostring(x8))
print(tostring(y8))
print(tostring(vy8))
print(tostring(x9))
print(tostring(y9))
print(tostring(vy9))
print(tostring(x10))
print(tostring(y10))
print(tostring(vy10))
