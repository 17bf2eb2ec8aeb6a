# A game loop: ten balls, each frame updates their x, y and falling speed, thirty variables in all.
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
for _ in range(300):
    for _ in range(1000):
        x1 = x1 + 3
        vy1 = vy1 - 1
        y1 = y1 + vy1
        if y1 < 0:
            y1 = 0
            vy1 = 0 - vy1
        if x1 > 240:
            x1 = x1 - 480
        x2 = x2 - 5
        vy2 = vy2 - 1
        y2 = y2 + vy2
        if y2 < 0:
            y2 = 0
            vy2 = 0 - vy2
        if x2 < -240:
            x2 = x2 + 480
        x3 = x3 + 7
        vy3 = vy3 - 1
        y3 = y3 + vy3
        if y3 < 0:
            y3 = 0
            vy3 = 0 - vy3
        if x3 > 240:
            x3 = x3 - 480
        x4 = x4 + 2
        vy4 = vy4 - 1
        y4 = y4 + vy4
        if y4 < 0:
            y4 = 0
            vy4 = 0 - vy4
        if x4 > 240:
            x4 = x4 - 480
        x5 = x5 - 4
        vy5 = vy5 - 1
        y5 = y5 + vy5
        if y5 < 0:
            y5 = 0
            vy5 = 0 - vy5
        if x5 < -240:
            x5 = x5 + 480
        x6 = x6 + 6
        vy6 = vy6 - 1
        y6 = y6 + vy6
        if y6 < 0:
            y6 = 0
            vy6 = 0 - vy6
        if x6 > 240:
            x6 = x6 - 480
        x7 = x7 - 1
        vy7 = vy7 - 1
        y7 = y7 + vy7
        if y7 < 0:
            y7 = 0
            vy7 = 0 - vy7
        if x7 < -240:
            x7 = x7 + 480
        x8 = x8 + 8
        vy8 = vy8 - 1
        y8 = y8 + vy8
        if y8 < 0:
            y8 = 0
            vy8 = 0 - vy8
        if x8 > 240:
            x8 = x8 - 480
        x9 = x9 - 7
        vy9 = vy9 - 1
        y9 = y9 + vy9
        if y9 < 0:
            y9 = 0
            vy9 = 0 - vy9
        if x9 < -240:
            x9 = x9 + 480
        x10 = x10 + 5
        vy10 = vy10 - 1
        y10 = y10 + vy10
        if y10 < 0:
            y10 = 0
            vy10 = 0 - vy10
        if x10 > 240:
            x10 = x10 - 480
print(str(x1))
print(str(y1))
print(str(vy1))
print(str(x2))
print(str(y2))
print(str(vy2))
print(str(x3))
print(str(y3))
print(str(vy3))
print(str(x4))
print(str(y4))
print(str(vy4))
print(str(x5))
print(str(y5))
print(str(vy5))
print(str(x6))
print(str(y6))
print(str(vy6))
print(str(x7))
print(str(y7))
print(str(vy7))
print(str(x8))
print(str(y8))
print(str(vy8))
print(str(x9))
print(str(y9))
print(str(vy9))
print(str(x10))
print(str(y10))
print(str(vy10))
