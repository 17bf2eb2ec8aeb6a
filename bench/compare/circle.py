# Counting squares: of a 201 by 201 grid, how many lie inside a circle and how many on its rim.
inside = 0
ring = 0
radius = 60
for _ in range(80):
    radius = radius + 1
    inner = radius * radius
    outer = inner + radius + radius
    i = -100
    for _ in range(201):
        j = -100
        for _ in range(201):
            d = i * i + j * j
            if d < inner:
                inside = inside + 1
            else:
                if d < outer:
                    ring = ring + 1
            j = j + 1
        i = i + 1
print(str(inside))
print(str(ring))
