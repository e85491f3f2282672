# Writes a dense system M·x = b of n equations (usage: generate_dense.py N SEED EQUATIONS EXPECTED)
# whose Cramer determinants are all exact in doubles, and the text the equation window shows
# for it. M = J + A, with A a permutation matrix whose ones are scaled by d_i in {1, 2}: every
# minor that the cofactor expansion meets, with or without the column b, is an integer far
# below 2^53, so the literal method computes D and every N_j exactly and its text is
# NumberText(N_j / D) of the exact integers. D and N_j come from exact rational elimination.
import random
import sys
from fractions import Fraction

n, seed, equations_path, expected_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
random.seed(seed)
perm = list(range(n))
random.shuffle(perm)
d = [random.choice([1, 2]) for _ in range(n)]
M = [[1 + (d[i] if perm[i] == j else 0) for j in range(n)] for i in range(n)]
b = [random.choice([v for v in range(-50, 51) if v != 0]) for _ in range(n)]


def det(m):
    m = [[Fraction(v) for v in row] for row in m]
    k = len(m)
    s = Fraction(1)
    for c in range(k):
        p = next((r for r in range(c, k) if m[r][c] != 0), None)
        if p is None:
            return Fraction(0)
        if p != c:
            m[c], m[p] = m[p], m[c]
            s = -s
        s *= m[c][c]
        for r in range(c + 1, k):
            f = m[r][c] / m[c][c]
            m[r] = [m[r][t] - f * m[c][t] for t in range(k)]
    return s


def number_text(x):
    """15 significant digits; plain for decimal exponents -5 < e < 15, else scientific."""
    if x == 0:
        return "0"
    mantissa, e = ('%.14e' % x).split('e')
    e = int(e)
    sign = '-' if mantissa.startswith('-') else ''
    digits = mantissa.lstrip('-').replace('.', '').rstrip('0') or '0'
    if -5 < e < 15:
        if e >= 0:
            whole, fraction = digits[:e + 1].ljust(e + 1, '0'), digits[e + 1:]
        else:
            whole, fraction = '0', '0' * (-e - 1) + digits
        return sign + whole + ('.' + fraction if fraction else '')
    return sign + digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + \
        'E' + ('-' if e < 0 else '+') + '%02d' % abs(e)


D = det(M)
assert D != 0 and abs(D) < 2**53
line = ''
for j in range(n):
    N = det([row[:j] + [b[i]] + row[j + 1:] for i, row in enumerate(M)])
    assert N.denominator == 1 and abs(N) < 2**53 and N != 0
    line += 'X%d= %s ；　' % (j + 1, number_text(float(N) / float(D)))
if len(line) < 200:
    line = '\n' + line
if len(line) < 100:
    line = '\n' + line
with open(equations_path, 'w', newline='') as f:
    for i in range(n):
        f.write(' '.join(str(v) for v in [b[i]] + M[i]) + '\r\n')
with open(expected_path, 'w', encoding='utf-8', newline='') as f:
    f.write(line + '\n')
