-- 小卖部：按名字找价格，算找零，拼出每张小票
paid = 0
change = 0
line = ""
for _ = 1, 300 do
  for _ = 1, 200 do
    item = "苹果"
    if paid % 3 == 1 then item = "香蕉" end
    if paid % 3 == 2 then item = "牛奶" end
    price = 3
    if item == "香蕉" then price = 2 end
    if item == "牛奶" then price = 5 end
    paid = paid + 1
    change = change + 10 - price
    line = "买了 " .. item .. "，找零 " .. (10 - price) .. " 元"
  end
end
print(line)
print(change)
