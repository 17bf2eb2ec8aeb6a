count = 0
for _ in range(50):
    for _ in range(50):
        for _ in range(40):
            count = count + 1
print(str(count))
