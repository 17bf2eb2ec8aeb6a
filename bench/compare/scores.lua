-- 成绩表：把分数一个个加进列表，再按位置读出来求总分和最高分
total = 0
best = 0
for _ = 1, 300 do
  scores = {}
  k = 0
  for _ = 1, 500 do
    k = k + 1
    scores[#scores + 1] = k * 7 % 101
  end
  i = 0
  for _ = 1, #scores do
    s = scores[i + 1]
    total = total + s
    if s > best then
      best = s
    end
    i = i + 1
  end
end
print(total)
print(best)
