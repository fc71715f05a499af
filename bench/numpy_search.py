#!/usr/bin/python3
"""A batched NumPy search: the yardstick for bench_search's TermsAlone.

The same 200 points as bench_search (x = 0.05 i, y = 2 + 3/x + 0.1 sin 3x,
unit weights) and the same wide definition: the functions 1.0, x .. x^8,
ln(x), exp(x) on the X transforms x, 1/x, ln(x) (the constant on x alone),
the Y transforms y, 1/y, ln(y), total error. For n terms it fits the first
300,000 trials in the search's order (Y transforms in turn, combinations in
lexicographic order), or all of them when there are fewer, the way one
writes such a search in NumPy: the term columns, their cross-products and
the right-hand sides once, before the clock starts (as TermsAlone builds its
columns before it), then batches of trials gathered, solved by numpy.linalg.solve, their
standard deviations formed with array operations (in y itself from the
cross-products alone, otherwise from the fitted values), and the best 60
kept. Prints trials per second for each n.

Run with Debian's NumPy:  /usr/bin/python3 bench/numpy_search.py [n ...]
OPENBLAS_CORETYPE chooses OpenBLAS's kernel; unset, it picks the one for
the processor (numpy.show_config() names the library).
"""

import itertools
import sys
import time

import numpy as np

POINTS = 200
TRIALS = 300_000
BATCH = 20_000
KEEP = 60


def columns():
    x = 0.05 * np.arange(1, POINTS + 1)
    y = 2.0 + 3.0 / x + 0.1 * np.sin(3.0 * x)
    w = np.ones(POINTS)
    terms = []
    for first, u in enumerate((x, 1.0 / x, np.log(x))):
        functions = [u ** p for p in range(0, 9)] + [np.log(np.abs(u) + (u == 0)), np.exp(u)]
        for code, values in enumerate(functions):
            if code == 0 and first > 0:
                continue  # the constant only once
            terms.append(np.broadcast_to(values, (POINTS,)).astype(float))
    phi = np.array(terms)
    ys = [(y, None), (1.0 / y, lambda s: 1.0 / s), (np.log(y), np.exp)]
    cross = (phi * w) @ phi.T
    rhs = [(phi * w) @ yt for yt, _ in ys]
    return phi, ys, y, w, cross, rhs


@np.errstate(all="ignore")
def search(n, phi, ys, y, w, cross, rhs_of):
    pairs = phi.shape[0]
    best = np.full(KEEP, np.inf)
    done = 0
    ywy = (y * y * w).sum()
    for number, (_, back) in enumerate(ys):
        if done >= TRIALS:
            break
        identity = number == 0
        rhs = rhs_of[number]
        combos = itertools.combinations(range(pairs), n)
        while done < TRIALS:
            take = min(BATCH, TRIALS - done)
            flat = np.fromiter(itertools.chain.from_iterable(itertools.islice(combos, take)),
                               dtype=np.intp)
            if flat.size == 0:
                break
            idx = flat.reshape(-1, n)
            a = cross[idx[:, :, None], idx[:, None, :]]
            b = rhs[idx]
            try:
                coef = np.linalg.solve(a, b[:, :, None])[:, :, 0]
            except np.linalg.LinAlgError:
                coef = np.linalg.lstsq(a[0], b[0], rcond=None)[0][None, :].repeat(len(idx), 0)
            if identity:
                # In y itself the squared error follows from the
                # cross-products alone, with no pass over the points.
                sse = (ywy - 2.0 * (coef * b).sum(axis=1) +
                       np.einsum("bi,bij,bj->b", coef, a, coef))
            else:
                fitted = back(np.einsum("bn,bnk->bk", coef, phi[idx]))
                sse = ((fitted - y) ** 2 * w).sum(axis=1)
            std = np.sqrt(sse / w.sum())
            std = std[np.isfinite(std)]
            best = np.partition(np.concatenate([best, std]), KEEP - 1)[:KEEP]
            done += len(idx)
    return done, np.sort(best)


def main():
    terms = [int(a) for a in sys.argv[1:]] or list(range(1, 10))
    phi, ys, y, w, cross, rhs = columns()
    print(f"numpy {np.__version__}, {phi.shape[0]} term pairs, {POINTS} points")
    for n in terms:
        search(n, phi, ys, y, w, cross, rhs)  # warm up
        start = time.perf_counter()
        runs = 0
        trials = 0
        while True:
            done, best = search(n, phi, ys, y, w, cross, rhs)
            trials += done
            runs += 1
            if time.perf_counter() - start > 1.0:
                break
        rate = trials / (time.perf_counter() - start)
        print(f"terms {n}: {done} trials a run, {rate / 1e3:.1f}k trials/s, best {best[0]:.6g}")


if __name__ == "__main__":
    main()
