/*
 * Holds the help texts as constant strings, which HelpCommand writes out unchanged. They lean on
 * each other: the program's text has the rules for input files, columns and exit status that
 * others point to, and the fit text explains the ranking figures that search and merge refer to,
 * so a shared rule is changed in one place. The include has to stay, because a namespace-scope
 * const is local to its file unless declared extern first. In these raw strings a closing bracket
 * directly followed by a double quote ends the text; wording that needs that pair needs a
 * delimiter of its own.
 */
#include "workbench/cli/help_texts.h"

namespace velmor::cli {

// The text starts right after the opening bracket and ends with a line break, so it prints without
// a blank first line and leaves the cursor on a new one. Some rules here have consequences worth
// keeping in mind when rewording. A header whose fields are all numbers, such as 2024,2025, counts
// as data. A sigma of 0.5 means a weight of 1/0.25 = 4, and a sigma of 0 has to be refused because
// its weight would be a division by zero, whereas a weight of 0 is allowed. Status 3 still comes
// with printed results, so a script has to look at the status.
const char* const kProgramHelp =
    R"(Usage: velmor                 the interactive workbench
       velmor FILE            the interactive workbench with FILE read
       velmor fit FILE [...]  fit the data of FILE and print the ranked results
       velmor search FILE DEF.ESD --part K/N --out PART.json
                              one slice of an exhaustive search
       velmor merge PART.json... [--format F]
                              the table of the whole search from its slices
       velmor convert IN OUT  CSV/TSV <-> data file (.X_Y)
       velmor help [COMMAND]  this help, or more about a command
       velmor COMMAND --help  more about a command
       velmor --version       the version

FILE is a data file when its name ends in .X_Y (in any case), read as Read
Data File reads it, with its transposes, weights and independent column (a
weight below 0 is an error naming its row);
any other name is read as CSV or TSV: comma, semicolon or tab between
fields (a file with none of them outside quotes: runs of blanks), double
quotes around fields that need them, an optional header row (the first
row, when any of its fields is not a number), blank lines and lines
starting with # skipped; the first two numeric columns are X and Y, and
every point weighs 1 unless a column of weights is named:
  --columns X,Y[,W]     the columns to use, by header name or number
  --weights COL         the weight of each point from column COL
  --sigma COL           the standard deviation of each point (above 0)
                        from column COL: weights 1/sigma^2
  --unweighted          every weight 1, also a data file's
A field that does not read as a number, a weight below 0, or a sigma of 0
or below, is an error naming its line. Any number of points (a data file
and the interactive workbench hold at most 200).

Exit status: 0 success, 1 usage error, 2 unreadable or invalid input (one
line on standard error names the file and line), 3 a fit that did not
converge (velmor: FILE: did not converge: REASON; its best point is still
printed).
)";

// Numbers here are typed by hand and do not follow the code: the 18 forms belong with
// kCommonForms, and C0 to C9 with kConstants. The formulas must match kAddedStatisticsNote.
// Ranking adjr2 by SSE/(n - p) lets rows compare even where R2 is taken about zero instead of the
// mean. With SSE = 16 and n - p = 8 the usual covariance is scaled by 2, so --absolute-sigma makes
// the standard errors smaller by a factor of the square root of 2. A PDF has 72 points to the
// inch, hence 800 x 72/96 = 600 points; at 192 dpi a PNG of the default size is 1600x1200.
const char* const kFitHelp =
    R"(Usage: velmor fit FILE... [METHOD] [--percent] [--format text|csv|json]
                 [--columns X,Y[,W]] [--weights COL | --sigma COL | --unweighted]
                 [--save OUT.X_Y] [--plot OUT.svg|OUT.pdf|OUT.png [PLOT OPTIONS]]
                 [--files-from LIST] [--rank R] [--top N] [--pick N] [--distinct]

Fits the data of FILE (see velmor --help) and prints every row of the
ranked table of fits.

Several files (more than one FILE, or --files-from LIST with one name a
line, "-" for standard input) are fitted one after the other in one run:
text reports follow each other, CSV has the header row once and
every file's rows under it (the file column names the file), JSON is one
object a line. A file that cannot be read or fitted is named on standard
error and the others are fitted all the same; the exit status is then 2
(see velmor --help). --save and --plot take one file. The files are
fitted side by side on the threads VELMOR_THREADS allows (one at a time
with --search, whose trials use them); the output is the same.

Methods (one at most):
  --forms               the 18 common equation forms (the default)
  --search DEF.ESD      the exhaustive search of the search definition file
  --equation "Y = ..."  the user equation with constants C0..C9, fitted by
                        least squares (Levenberg-Marquardt on exact
                        derivatives), the weights taking part; with
                        --start C0=1,C1=0.5   starting values; without, or
                                              when the fit from them does
                                              not converge, a fixed
                                              multi-start (the report says
                                              which start won)
                        --derive NAME=EXPR    a quantity of the constants
                                              (e.g. HALF=LN(2)/C1) with its
                                              delta-method standard error;
                                              repeatable
                        --absolute-sigma      the weights are 1/sigma^2 of
                                              known errors: the covariance
                                              is (J'WJ)^-1, not scaled by
                                              SSE/(n - p)
                        --method pattern      the workbench's pattern search
                                              instead, unweighted, with
                        --max-sweeps N        stop after N sweeps
                        --seconds S           stop after S seconds
                        The pattern search also stops after a whole cycle
                        in which no constant moved by more than a relative
                        1e-12 (and none was tried with a larger step).
                        A fit that did not converge (the method's tests not
                        met, a limit reached, or an illegal math operation
                        at the best point) is still reported, marked, and
                        the command ends with status 3. On the command line
                        a sign may stand before a name or a bracket
                        (EXP(-C1*X)); a malformed equation (a trailing
                        operator, "C0 X") is refused with its position, and
                        so is one longer than the workbench's 160
                        characters.
  --spline natural|tensioned[=T]|lines
                        a cubic spline, a tensioned spline (tension T from 0
                        to 1, else the workbench's 1/3) or straight lines
                        through the points

Choosing among the ranked fits (--forms and --search):
  --rank R              stddev (the workbench's order, the default), aicc,
                        bic, adjr2 or press: ranked by that figure in the
                        data's Y (adjr2 by SSE/(n - p)); a search ranks
                        inside its engine, so it keeps the best 60 by R
  --top N               report the first N rows only
  --pick N              the row that --plot and --save use (else 1)
  --distinct            drop a row whose fitted values are those of a
                        better row to 1e-12 relative (ln(1/x) beside -ln x)

Options:
  --percent             fit and rank by percent error (else total error,
                        whatever a data file says; a search definition's
                        own criterion counts too)
  --format F            text (the default), csv (plain: a header row and
                        one row per fit, nothing else) or json
  --columns X,Y[,W]     the CSV columns to use, by header name or number
  --weights COL         weights from column COL (else every weight 1)
  --sigma COL           weights 1/sigma^2, sigma from column COL
  --unweighted          every weight 1, also a data file's
  --files-from LIST     also fit the files named in LIST, one a line ("-":
                        standard input), after those on the command line
  --save OUT.X_Y        write the data and the best fit as a data file the
                        interactive program reads (a spline is not kept: a
                        data file holds none)
  --plot OUT            draw the plot of the best fit for a report, as
                        SVG, PDF or PNG by the name's extension (another
                        extension is refused): the data with error bars
                        where sigma is known (--sigma, or weights other
                        than 1), the fitted curve with its 95% confidence
                        band, the residuals in a panel below, a legend
                        with the equation, R2, s and n

Plot options (with --plot):
  --plot-style S        report (the default) or workbench: the plot as the
                        interactive program draws it, 640x480, as PNG
  --plot-size WxH       the page in pixels of 1/96 inch (default 800x600;
                        a PDF page of 600x450 points)
  --plot-dpi N          a PNG's resolution: WxH times N/96 pixels
                        (default 96)
  --band B              confidence (of the fitted mean, the default),
                        prediction (of a new point) or none
  --plot-log AXES       logarithmic axes: x, y, xy or none (else as a data
                        file's plot settings say)
  --no-residuals        no residual panel

Figures: StdDev, CorrCoeff and PctCorr are the workbench's own, in the
data's Y, as its screens show them. Added by the command line, in the
data's Y for every row (the back-transformed fitted values against y,
weighted by w; under --percent the relative residuals (y - yhat)/y), so
that rows of one table compare whatever Y transform they fitted: n and p
(the numbers of points and parameters), SSE, R2 = 1 - SSE/SST about the
weighted mean (about zero, marked, for a model of y without a constant
term), adjusted R2, the residual standard deviation with n - p degrees of
freedom, AIC = n ln(SSE/n) + 2p, AICc = AIC + 2p(p+1)/(n-p-1), BIC =
n ln(SSE/n) + p ln n and PRESS (the leave-one-out prediction error, from
the leverage of each point). AIC, AICc and BIC are empty for an exact fit
(SSE at the rounding level of the data). For a linear combination each
coefficient's standard error and 95% interval (Student's t) are of the
least-squares problem the fit solved, in its transformed Y ("in the fitted
Y"). Notes on a row: "degenerate" (a term contributes less than 1e-12 of
the fitted values), "exact fit", and the terms and points where the
workbench's replacement value (ln of x <= 0 as -100, ...) entered the fit;
the header names the common forms left out and why. For a user equation
the figures are in Y, weighted by w (w/y^2 under --percent), with each
constant's standard error and 95% interval and the correlation matrix
(--method pattern: unweighted, without standard errors); for a spline in Y
with one parameter per knot.
)";

// The name rule follows from a line with two or more numbers not reading back as a name: "pressure
// 10 to 20" holds two and is refused, while "pressure 10" holds one and passes. Leaving out the
// weight column when all weights are 1 loses nothing, since a CSV without a named weight column
// reads as weight 1. The reverse needs care: a weight column that was written counts only when the
// reader names it, for instance with --weights weight. The ending of the name decides between tabs
// and commas on writing only; on reading, the separator is found in the content.
const char* const kConvertHelp =
    R"(Usage: velmor convert IN OUT [--columns X,Y[,W]]
                      [--weights COL | --sigma COL | --unweighted]

Converts between CSV/TSV files and data files. A name ending in .X_Y (any
case) is a data file; a name ending in .tsv is written with tabs; any other
name is CSV (see velmor --help for the column options). A data file is
read as Read Data File reads it and written as Save Data File writes it;
a CSV file gets a header row of the two column names (and "weight" when
any weight differs from 1) and the raw X data, Y data and weights in their shortest exact form (a data file's transposes,
independent column, settings and equation stay behind). OUT is replaced
only once it is written whole, and never when it is IN itself. A data file
keeps a column name as a line of its own, which reads back as a name only
when it holds fewer than two numbers, no line end and at most 160
characters: a name that would read back otherwise ("pressure 10 to 20")
is refused, and nothing is written.
)";

// Sixty rows a slice are enough for a table of sixty: a row among the best 60 overall has fewer
// than 60 better rows anywhere, so also in its own slice. That holds only for the figure the slice
// was ranked by, hence --rank belongs to the search. For the array 1-15:2, id 5 is part (5 - 1)/2
// + 1 = 3 of 8. In the definition, ***......**. switches on places 1 to 3, 10 and 11, which are
// 1.0, x, x^2, ln(x) and exp(x); the largest number of terms stands before the smallest. The
// backslashes in the shell example print as they stand, because a raw string does not join lines.
const char* const kSearchHelp =
    R"(Usage: velmor search FILE DEF.ESD --part K/N|auto[/N] --out PART.json [--percent]
                    [--columns X,Y[,W]] [--weights COL | --sigma COL |
                    --unweighted] [--threads N] [--checkpoint FILE]
                    [--rank R]

Runs slice K of N (1 <= K <= N) of the exhaustive search that DEF.ESD
defines (functions, transforms, numbers of terms and criterion; --percent
asks for percent error whatever the file says) over the data of FILE, and
writes that slice's best 60 candidates, with their places in the search's
order and the data searched, to PART.json. The N slices split the search's
enumeration deterministically into N contiguous ranges, so they can run as
N processes or as an array job of a cluster scheduler (K from the job's
index); velmor merge then gives exactly the table of one whole run.
--threads sets the threads of this process, 1 to 256 (else VELMOR_THREADS,
or one per core it may run on). --rank R (stddev, aicc, bic, adjr2 or
press; see velmor fit --help) ranks the slice's rows by R inside the
search, so that the merge gives the table of one whole run ranked by R.

--part auto takes K and N from the array job the process runs in: a Slurm
array task (SLURM_ARRAY_TASK_ID, _MIN, _MAX, _STEP and _COUNT; the ids
are an even range such as 1-8, 0-7 or 1-15:2, the lowest id part 1)
or a Kubernetes indexed job (JOB_COMPLETION_INDEX from 0, part index + 1),
which does not say how many parts there are: give --part auto/N or
VELMOR_PARTS=N there (N the job's completions). A count given to Slurm
must match the array's. tools/slurm-search submits such an array and its
merge.

--checkpoint FILE saves the part's progress to FILE every few seconds
(VELMOR_CHECKPOINT_SECONDS, else 5), whole or not at all. Run again with
the same FILE after the part was killed, it goes on from there and ends
with the same PART.json, byte for byte; FILE is removed once PART.json is
written. A checkpoint of another part, other data or another definition
or criterion is refused (exit status 2) and left as it is.

  for k in 1 2 3 4; do velmor search data.csv wide.ESD --part $k/4 \
      --out part$k.json --threads 1 & done; wait
  velmor merge part*.json --format csv

       velmor search --write-definition DEF.ESD [--percent]

writes the definition the interactive program starts with to DEF.ESD (a
file that exists already is left alone), as a starting point to edit.

A search definition file (.ESD, also read and saved by the interactive
program's search definition menu) is six lines of text:
  1  the X transforms to try: 9 characters, "*" for on and "." for off, in
     the order x, 1/x, ln(x), exp(x), 1/ln(x), ln(1/x), 1/exp(x),
     exp(1/x), TBD(x)
  2  the Y transforms: 9 characters in the same way, y, 1/y, ln(y), ...
  3  the functions a term may be: 12 characters, 1.0, x, x^2, x^3, x^4,
     x^5, x^6, x^7, x^8, ln(x), exp(x), TBD
  4  the largest number of terms, 1 to 9
  5  the smallest number of terms, 1 to 9
  6  "*" for percent error, anything else for total error
The definition the program starts with reads ***......, ***......,
***......**., 3, 1 and a dot: every combination of up to three of 1.0, x,
x^2, ln(x) and exp(x), in x, 1/x or ln(x), for y, 1/y or ln(y).
)";

// The rank must be that of the search because a slice holds only its best rows by that figure: a
// row first by aicc could be seventieth by stddev and so be absent from slices kept by stddev. N
// is part of the digest since slices of different splits do not fit together: part 1/4 ends at a
// quarter of the enumeration and part 2/3 starts at a third, which leaves a gap. With N = 4, parts
// 1, 2 and 4 alone are refused, as is part 2 given twice. The file order is free, as each slice
// records its places in the search's order.
const char* const kMergeHelp =
    R"(Usage: velmor merge PART.json... [--format text|csv|json]
                   [--rank R] [--top N] [--distinct]

Merges the slices written by velmor search into the table of the whole
search, ranked as one run ranks it, and prints it as velmor fit does, with
the same statistics. Every slice 1..N of one search must be given once, in
any order. Each slice carries a digest of its search (the data, the search
definition, the criterion, N) and one of its own rows: a slice of another
search, a slice given twice or missing, and a slice changed after velmor
search wrote it are refused, naming the file.
The slices keep their best rows by the --rank they were searched with
(velmor search --rank R); --rank here, when given, must be that one. --top
and --distinct as for velmor fit.
)";

}  // namespace velmor::cli
