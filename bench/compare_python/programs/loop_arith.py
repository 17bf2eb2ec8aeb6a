i = 0
total = 0
diff = 0
hits = 0
for _ in range(10):
    for _ in range(10000):
        i = i + 1
        total = total + 3
        diff = total - i
        if i == 50000:
            hits = hits + 1
print(str(total))
print(str(diff))
print(str(hits))
