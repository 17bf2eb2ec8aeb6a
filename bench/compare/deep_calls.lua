-- Three levels of functions: each passes what it computed to the next.
score = 0
steps = 0
function add_score(points)
  score = score + points
  steps = steps + 1
end
function hit(power, combo)
  add_score(power * combo + 1)
end
function attack(n, k)
  hit(n + 1, k * 2)
end
level = 0
for _ = 1, 2000 do
  level = level + 1
  for _ = 1, 1000 do
    attack(level, level - 1)
  end
end
print(tostring(score))
print(tostring(steps))
