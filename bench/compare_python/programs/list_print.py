i = 0
for _ in range(100):
    for _ in range(100):
        i = i + 1
        sq = i + i
        row = [i, sq, "x"]
        print(row)
print(str(i))
