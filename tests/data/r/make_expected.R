# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the R fixture of the statistics tests: each dataset of R's own datasets package as a
# CSV table (Y first, then the predictors) and the figures R computes for its linear model
# (summary.lm, confint at 90/95/99 %, logLik, AIC, BIC, rstandard, hatvalues), one
# "key value" a line with 17 significant digits. AICc is AIC + 2k(k+1)/(n-k-1) with
# k = attr(logLik, "df"), the parameters and sigma.
#
# Run from this folder with R from Debian (r-base-core; scripts/setup --with-r installs it):
#   Rscript make_expected.R
# The output is committed; the tests do not need R.

models <- list(
  cars   = list(data = cars,   formula = dist ~ speed),
  women  = list(data = women,  formula = weight ~ height),
  trees  = list(data = trees,  formula = Volume ~ Girth + Height),
  mtcars = list(data = mtcars, formula = mpg ~ cyl + disp + hp + drat + wt + qsec)
)

number <- function(v) sprintf("%.17g", v)

for (name in names(models)) {
  model <- models[[name]]
  columns <- all.vars(model$formula)
  table <- model$data[, columns]
  write.csv(table, paste0(name, ".csv"), row.names = FALSE, quote = FALSE)

  fit <- lm(model$formula, data = table)
  s <- summary(fit)
  coefficients <- coef(s)
  out <- c(sprintf("n %d", nrow(table)), sprintf("p %d", nrow(coefficients)))
  for (j in seq_len(nrow(coefficients))) {
    key <- sprintf("c%d", j - 1)
    out <- c(out,
             paste(paste0(key, ".value"), number(coefficients[j, 1])),
             paste(paste0(key, ".se"), number(coefficients[j, 2])),
             paste(paste0(key, ".t"), number(coefficients[j, 3])),
             paste(paste0(key, ".p"), number(coefficients[j, 4])))
    for (level in c(90, 95, 99)) {
      interval <- confint(fit, level = level / 100)[j, ]
      out <- c(out,
               paste(sprintf("%s.ci%d.low", key, level), number(interval[1])),
               paste(sprintf("%s.ci%d.high", key, level), number(interval[2])))
    }
  }
  logL <- logLik(fit)
  k <- attr(logL, "df")
  n <- nrow(table)
  out <- c(out,
           paste("residualSd", number(s$sigma)),
           paste("rss", number(sum(residuals(fit)^2))),
           paste("rSquared", number(s$r.squared)),
           paste("adjustedRSquared", number(s$adj.r.squared)),
           paste("f", number(s$fstatistic[["value"]])),
           paste("fP", number(pf(s$fstatistic[["value"]], s$fstatistic[["numdf"]], s$fstatistic[["dendf"]],
                                 lower.tail = FALSE))),
           paste("logLikelihood", number(as.numeric(logL))),
           paste("aic", number(AIC(fit))),
           paste("aicc", number(AIC(fit) + 2 * k * (k + 1) / (n - k - 1))),
           paste("bic", number(BIC(fit))))
  out <- c(out, paste("standardisedResiduals", paste(number(rstandard(fit)), collapse = " ")))
  out <- c(out, paste("leverages", paste(number(hatvalues(fit)), collapse = " ")))
  writeLines(c(paste0("# R ", R.version$major, ".", R.version$minor, ": ", deparse(model$formula)), out),
             paste0(name, ".expected"))
}
