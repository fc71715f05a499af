#!/usr/bin/python3
"""The reference for velmor's batch fit (bench/fit_batch.sh): the 18 common
equation forms fitted by weighted least squares to every CSV file named
(or listed with --files-from LIST), in one process, with what velmor fit
reports for each: coefficients, their standard errors and 95 % intervals
(Student's t), SSE, R2, AIC and the workbench's StdDev in the data's Y,
ranked by StdDev, one CSV row a fit. The forms of one term count are
solved together as one stacked NumPy problem."""
import sys
import numpy as np
from scipy import stats

# The 18 common forms: Y transform, (function, X transform) per term.
FORMS = [(1, [(2, 1)]), (1, [(2, 2)]), (1, [(1, 1), (2, 1)]), (1, [(1, 1), (2, 2)]),
         (2, [(1, 1), (2, 1)]), (2, [(1, 1), (2, 2)]), (1, [(2, 1), (3, 1)]),
         (3, [(1, 1), (2, 3)]), (2, [(2, 2), (2, 1)]), (3, [(1, 1), (2, 1)]),
         (3, [(1, 1), (2, 2)]), (1, [(1, 1), (10, 1)]), (2, [(1, 1), (10, 1)]),
         (1, [(1, 1), (2, 1), (2, 2)]), (1, [(1, 1), (2, 2), (3, 2)]),
         (1, [(1, 1), (2, 1), (3, 1)]), (3, [(1, 1), (2, 1), (2, 3)]),
         (3, [(1, 1), (2, 2), (2, 3)])]
tq = {}


def t975(df):
    if df not in tq:
        tq[df] = stats.t.ppf(0.975, df)
    return tq[df]


def columns(x):
    xt = {1: x, 2: 1.0 / x, 3: np.log(x)}
    return lambda f, t: {1: np.ones_like(x), 2: xt[t], 3: xt[t] ** 2, 10: np.log(xt[t])}[f]


def fit_file(name, out):
    data = np.loadtxt(name, delimiter=",", skiprows=1, ndmin=2)
    x, y = data[:, 0], data[:, 1]
    w = data[:, 2] if data.shape[1] > 2 else np.ones_like(x)
    n = len(x)
    with np.errstate(all="ignore"):
        col = columns(x)
        ys = {1: y, 2: 1.0 / y, 3: np.log(y)}
        inv = {1: lambda z: z, 2: lambda z: 1.0 / z, 3: np.exp}
        rows = []
        # One stacked solve per number of terms.
        for p in (1, 2, 3):
            ks = [k for k, (yt, terms) in enumerate(FORMS) if len(terms) == p]
            a = np.stack([np.column_stack([col(f, t) for f, t in FORMS[k][1]]) for k in ks])
            z = np.stack([ys[FORMS[k][0]] for k in ks])
            ok = np.isfinite(a).all(axis=(1, 2)) & np.isfinite(z).all(axis=1)
            aw = a * w[None, :, None]
            normal = np.einsum("kni,knj->kij", aw, a)
            rhs = np.einsum("kni,kn->ki", aw, z)
            c = np.linalg.solve(normal, rhs[..., None])[..., 0]
            fz = np.einsum("kni,ki->kn", a, c)
            r = z - fz
            sse = np.einsum("n,kn->k", w, r * r)
            df = n - p
            sd = np.sqrt(sse / df)
            cov = np.linalg.inv(normal)
            se = sd[:, None] * np.sqrt(np.abs(np.diagonal(cov, axis1=1, axis2=2)))
            t = t975(df)
            mean = (z @ w) / w.sum()
            sst = np.einsum("n,kn->k", w, (z - mean[:, None]) ** 2)
            for j, k in enumerate(ks):
                if not ok[j]:
                    continue
                yhat = inv[FORMS[k][0]](fz[j])
                std_dev = np.sqrt(np.sum(w * (y - yhat) ** 2) / (n - 1))
                aic = n * np.log(sse[j] / n) + 2 * p
                rows.append((std_dev, k + 1, c[j], se[j], t, sse[j], 1 - sse[j] / sst[j], aic))
    rows.sort(key=lambda row: row[0])
    for rank, (std_dev, k, c, se, t, sse, r2, aic) in enumerate(rows, 1):
        out.append("%s,%d,%d,%.17g,%.17g,%.17g,%.17g,%s\n" % (
            name, rank, k, std_dev, sse, r2, aic,
            ",".join("%.17g,%.17g,%.17g,%.17g" % (ci, si, ci - t * si, ci + t * si)
                     for ci, si in zip(c, se))))


names = sys.argv[1:]
if names[:1] == ["--files-from"]:
    with open(names[1]) as f:
        names = [line.rstrip("\n") for line in f if line.strip()]
out = []
for name in names:
    fit_file(name, out)
sys.stdout.write("".join(out))
