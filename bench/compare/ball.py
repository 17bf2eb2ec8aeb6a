# A bouncing ball: gravity, a floor that takes some speed at each bounce, two walls.
gravity = 9.81
dt = 0.05
damping = 0.8
bounces = 0
walls = 0
for _ in range(1500):
    ht = 100.0
    vy = 0.0
    px = 0.0
    vx = 37.5
    for _ in range(1000):
        vy = vy - gravity * dt
        ht = ht + vy * dt
        px = px + vx * dt
        if ht < 0:
            ht = 0 - ht
            vy = 0 - vy * damping
            bounces = bounces + 1
        if px > 240:
            px = 480 - px
            vx = 0 - vx
            walls = walls + 1
        if px < -240:
            px = -480 - px
            vx = 0 - vx
            walls = walls + 1
print(str(bounces))
print(str(walls))
print(str(ht))
print(str(px))
