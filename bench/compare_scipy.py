#!/usr/bin/python3
"""The whole `velmor fit --equation` process against one SciPy script
(scipy.optimize.least_squares, then the standard errors from its Jacobian)
on the same problems: NIST StRD Misra1a, Thurber, MGH09 and BoxBOD from
both certified starts, and 200 points of an exponential decay. Prints the
median wall time of each process over several runs, their ratio, and the
digits each gets of the certified constants.

    /usr/bin/python3 bench/compare_scipy.py build/velmor [RUNS]
"""
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
NIST = os.path.join(HERE, "..", "tests", "data", "nist")

PROBLEMS = {
    "Misra1a": ("C0*(1-EXP(-C1*X))", "b[0]*(1-np.exp(-b[1]*x))"),
    "Thurber": ("(C0+C1*X+C2*X^2+C3*X^3)/(1+C4*X+C5*X^2+C6*X^3)",
                "(b[0]+b[1]*x+b[2]*x**2+b[3]*x**3)/(1+b[4]*x+b[5]*x**2+b[6]*x**3)"),
    "MGH09": ("C0*(X^2+X*C1)/(X^2+X*C2+C3)", "b[0]*(x**2+x*b[1])/(x**2+x*b[2]+b[3])"),
    "BoxBOD": ("C0*(1-EXP(-C1*X))", "b[0]*(1-np.exp(-b[1]*x))"),
}

SCIPY = r'''
import sys, numpy as np
from scipy.optimize import least_squares
from scipy import stats
d = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1)
x, y = d[:, 0], d[:, 1]
start = [float(v) for v in sys.argv[2].split(",")]
def f(b): return MODEL - y
r = least_squares(f, start, xtol=1e-15, ftol=1e-15, gtol=1e-15, max_nfev=10000)
n, p = len(y), len(start)
s2 = 2 * r.cost / (n - p)
cov = np.linalg.inv(r.jac.T @ r.jac) * s2
se = np.sqrt(np.diag(cov))
t = stats.t.ppf(0.975, n - p)
for b, e in zip(r.x, se):
    print("%.15g %.15g %.15g %.15g" % (b, e, b - t * e, b + t * e))
print("%.15g" % (2 * r.cost))
'''


def certified(name):
    start1, start2, values, sds, data, rss = [], [], [], [], [], None
    reading = False
    with open(os.path.join(NIST, name + ".dat")) as f:
        for line in f:
            m = re.match(r"\s*b\d+\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)", line)
            if reading:
                parts = line.split()
                if len(parts) == 2:
                    data.append((parts[1], parts[0]))
            elif line.startswith("Data:") and " y " in line:
                reading = True
            elif m:
                start1.append(m[1]); start2.append(m[2])
                values.append(float(m[3])); sds.append(float(m[4]))
            elif "Residual Sum of Squares" in line:
                rss = float(line.split(":")[1])
    return start1, start2, values, sds, data, rss


def digits(a, b):
    return 15.0 if a == b else max(0.0, -math.log10(abs(a - b) / abs(b)))


def timed(command, runs):
    times, out = [], None
    for _ in range(runs):
        t = time.perf_counter()
        out = subprocess.run(command, capture_output=True, text=True)
        times.append(time.perf_counter() - t)
    return statistics.median(times), out


def main():
    velmor = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    work = tempfile.mkdtemp()
    cases = []
    for name, (equation, model) in PROBLEMS.items():
        s1, s2, values, sds, data, rss = certified(name)
        csv = os.path.join(work, name + ".csv")
        with open(csv, "w") as f:
            f.write("x,y\n" + "".join("%s,%s\n" % p for p in data))
        for label, start in (("start1", s1), ("start2", s2)):
            cases.append((name + " " + label, csv, equation, model, start, values))
    # 200 points of 8.5 exp(-0.35 x) with deterministic noise; the reference
    # is the fit itself (digits against SciPy's).
    decay = os.path.join(work, "decay.csv")
    with open(decay, "w") as f:
        f.write("x,y\n")
        for i in range(200):
            x = 10.0 * i / 199
            f.write("%.17g,%.17g\n" % (x, 8.5 * math.exp(-0.35 * x) + 0.05 * math.sin(17.0 * i)))
    cases.append(("Decay200 start", decay, "C0*EXP(-C1*X)", "b[0]*np.exp(-b[1]*x)", ["1", "1"], None))

    script = os.path.join(work, "fit.py")
    print("%-16s %10s %10s %7s %14s %14s" % ("problem", "velmor ms", "scipy ms", "ratio",
                                             "velmor digits", "scipy digits"))
    for label, csv, equation, model, start, values in cases:
        with open(script, "w") as f:
            f.write(SCIPY.replace("MODEL", model))
        start_text = ",".join("C%d=%s" % (k, v) for k, v in enumerate(start))
        tv, ov = timed([velmor, "fit", csv, "--equation", equation, "--start", start_text,
                        "--format", "json"], runs)
        ts, os_ = timed(["/usr/bin/python3", script, csv, ",".join(start)], runs)
        fit = json.loads(ov.stdout)["fits"][0]
        mine = [c["value"] for c in fit["coefficients"]]
        theirs = [float(l.split()[0]) for l in os_.stdout.split("\n")[:-2]]
        reference = values if values else mine
        dv = min(digits(a, b) for a, b in zip(mine, reference))
        ds = min(digits(a, b) for a, b in zip(theirs, reference)) if theirs else 0.0
        print("%-16s %10.1f %10.1f %7.1f %14.1f %14.1f" % (label, tv * 1e3, ts * 1e3, ts / tv,
                                                         dv, ds))


if __name__ == "__main__":
    main()
