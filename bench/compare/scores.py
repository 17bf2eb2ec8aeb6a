# 成绩表：把分数一个个加进列表，再按位置读出来求总分和最高分
total = 0
best = 0
for _ in range(300):
    scores = []
    k = 0
    for _ in range(500):
        k = k + 1
        scores.append(k * 7 % 101)
    i = 0
    for _ in range(len(scores)):
        s = scores[i]
        total = total + s
        if s > best:
            best = s
        i = i + 1
print(total)
print(best)
