-- 掷骰子：数每个点数出现的次数，再数两次都是大点数的回合
counts = {0, 0, 0, 0, 0, 0}
both_high = 0
for _ = 1, 200 do
  for _ = 1, 1000 do
    a = math.random(1, 6)
    b = math.random(1, 6)
    counts[a] = counts[a] + 1
    if a > 4 and b > 4 then
      both_high = both_high + 1
    end
    if a == 1 or b == 1 then
      counts[1] = counts[1] + 0
    end
  end
end
total = counts[1] + counts[2] + counts[3] + counts[4] + counts[5] + counts[6]
print(total)
