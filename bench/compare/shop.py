# 小卖部：按名字找价格，算找零，拼出每张小票
paid = 0
change = 0
line = ""
for _ in range(300):
    for _ in range(200):
        item = "苹果"
        if paid % 3 == 1:
            item = "香蕉"
        if paid % 3 == 2:
            item = "牛奶"
        price = 3
        if item == "香蕉":
            price = 2
        if item == "牛奶":
            price = 5
        paid = paid + 1
        change = change + 10 - price
        line = "买了 " + item + "，找零 " + str(10 - price) + " 元"
print(line)
print(change)
