# Three levels of functions: each passes what it computed to the next.
score = 0
steps = 0
def add_score(points):
    global score, steps
    score = score + points
    steps = steps + 1
def hit(power, combo):
    add_score(points=power * combo + 1)
def attack(n, k):
    hit(power=n + 1, combo=k * 2)
level = 0
for _ in range(2000):
    level = level + 1
    for _ in range(1000):
        attack(n=level, k=level - 1)
print(str(score))
print(str(steps))
