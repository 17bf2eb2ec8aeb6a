# A pattern: each row starts with stars and ends with dots, one more star each row.
lines = 0
stars = 0
msg = ""
for _ in range(40):
    for _ in range(1000):
        stars = stars + 1
        if stars > 40:
            stars = 1
        row = ""
        col = 0
        for _ in range(40):
            col = col + 1
            if col <= stars:
                row = row + "*"
            else:
                row = row + "."
        lines = lines + 1
        msg = "第 " + str(lines) + " 行: " + row
print(msg)
