# 掷骰子：数每个点数出现的次数，再数两次都是大点数的回合
import random
counts = [0, 0, 0, 0, 0, 0]
both_high = 0
for _ in range(200):
    for _ in range(1000):
        a = random.randint(1, 6)
        b = random.randint(1, 6)
        counts[a - 1] = counts[a - 1] + 1
        if a > 4 and b > 4:
            both_high = both_high + 1
        if a == 1 or b == 1:
            counts[0] = counts[0] + 0
total = counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5]
print(total)
