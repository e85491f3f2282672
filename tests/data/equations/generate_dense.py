# A dense system M·x = b of 24 equations whose Cramer determinants are all exact in doubles:
# M = J + A, A a permutation matrix scaled by d_i in {1, 2}. Every minor the expansion meets is
# an integer far below 2^53, so the literal method computes D and N_j exactly and its text is
# NumberText(N_j / D) of the exact integers.
import random
from fractions import Fraction
random.seed(24)
n = 24
perm = list(range(n)); random.shuffle(perm)
d = [random.choice([1, 2]) for _ in range(n)]
M = [[1 + (d[i] if perm[i] == j else 0) for j in range(n)] for i in range(n)]
b = [random.choice([v for v in range(-50, 51) if v != 0]) for _ in range(n)]

def det(m):
    m = [[Fraction(v) for v in row] for row in m]
    k = len(m); s = Fraction(1)
    for c in range(k):
        p = next((r for r in range(c, k) if m[r][c] != 0), None)
        if p is None: return Fraction(0)
        if p != c: m[c], m[p] = m[p], m[c]; s = -s
        s *= m[c][c]
        for r in range(c + 1, k):
            f = m[r][c] / m[c][c]
            m[r] = [m[r][t] - f * m[c][t] for t in range(k)]
    return s

def number_text(x):
    if x == 0: return "0"
    s = '%.14e' % x
    mant, e = s.split('e'); e = int(e)
    neg = mant.startswith('-'); mant = mant.lstrip('-')
    digits = mant.replace('.', '').rstrip('0') or '0'
    sign = '-' if neg else ''
    if -5 < e < 15:
        if e >= 0:
            ip = digits[:e + 1].ljust(e + 1, '0'); fp = digits[e + 1:]
        else:
            ip = '0'; fp = '0' * (-e - 1) + digits
        return sign + ip + ('.' + fp if fp else '')
    m = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '')
    return sign + m + 'E' + ('-' if e < 0 else '+') + '%02d' % abs(e)

D = det(M)
assert D != 0 and abs(D) < 2**53
line = ''
for j in range(n):
    Mj = [row[:j] + [b[i]] + row[j + 1:] for i, row in enumerate(M)]
    N = det(Mj)
    assert N.denominator == 1 and abs(N) < 2**53 and N != 0
    line += 'X%d= %s ；　' % (j + 1, number_text(float(N) / float(D)))
if len(line) < 200: line = '\n' + line
if len(line) < 100: line = '\n' + line
with open('equations.txt', 'w') as f:
    for i in range(n):
        f.write(' '.join(str(v) for v in [b[i]] + M[i]) + '\r\n')
with open('expected_stdout', 'w', encoding='utf-8') as f:
    f.write(line + '\n')
print(D, len(line)); print(line)
