# A timer: each step moves it on by 0.0013 seconds; at 1 second a lap is counted.
clock = 0.0
laps = 0
total = 0.0
for _ in range(9000):
    for _ in range(1000):
        clock = clock + 0.0013
        if clock >= 1:
            clock = clock - 1
            laps = laps + 1
    total = total + clock
print(str(laps))
print(str(clock))
print(str(total))
