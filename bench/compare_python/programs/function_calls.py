total = 0


def add(a, b):
    global total
    total = total + a
    total = total + b


for _ in range(100):
    for _ in range(200):
        add(a=2, b=3)
print(str(total))
