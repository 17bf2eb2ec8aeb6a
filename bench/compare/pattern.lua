-- A pattern: each row starts with stars and ends with dots, one more star each row.
lines = 0
stars = 0
msg = ""
for _ = 1, 40 do
  for _ = 1, 1000 do
    stars = stars + 1
    if stars > 40 then
      stars = 1
    end
    row = ""
    col = 0
    for _ = 1, 40 do
      col = col + 1
      if col <= stars then
        row = row .. "*"
      else
        row = row .. "."
      end
    end
    lines = lines + 1
    msg = "第 " .. lines .. " 行: " .. row
  end
end
print(msg)
