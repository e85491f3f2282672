# SPDX-License-Identifier: GPL-3.0-or-later
# Writes puromycin.csv (R's Puromycin data, treated cells, with a sigma column) and
# puromycin_r.txt, the figures R's nls gives for the Michaelis-Menten model on it: without
# weights, with weights 1/y and with weights 1/sigma^2. The model carries its analytic
# gradient (deriv), so that R's standard errors do not rest on its forward differences.
# Run: Rscript make_nls_expected.R   (Debian r-base-core)
d <- subset(Puromycin, state == "treated")
d$sigma <- round(2 + 0.05 * d$rate, 3)
write.csv(d[, c("conc", "rate", "sigma")], "puromycin.csv", row.names = FALSE)

mm <- deriv(~ vmax * conc / (km + conc), c("vmax", "km"), function(conc, vmax, km) {})
control <- nls.control(tol = 1e-10, maxiter = 200)
start <- list(vmax = 200, km = 0.1)
fits <- list(
  none = nls(rate ~ mm(conc, vmax, km), d, start = start, control = control),
  y = nls(rate ~ mm(conc, vmax, km), d, start = start, control = control, weights = 1 / rate),
  sigma = nls(rate ~ mm(conc, vmax, km), d, start = start, control = control, weights = 1 / sigma^2)
)
out <- character()
put <- function(key, value) out <<- c(out, sprintf("%s %.17g", key, value))
for (w in names(fits)) {
  m <- fits[[w]]
  s <- summary(m)
  co <- s$coefficients
  for (p in rownames(co)) {
    put(paste(w, p, "value", sep = "."), co[p, "Estimate"])
    se <- co[p, "Std. Error"]
    # With known sigma the covariance is not rescaled: vcov / sigma-hat^2.
    if (w == "sigma") se <- se / s$sigma
    put(paste(w, p, "se", sep = "."), se)
    if (w != "sigma") {
      put(paste(w, p, "t", sep = "."), co[p, "t value"])
      put(paste(w, p, "p", sep = "."), co[p, "Pr(>|t|)"])
      ci <- co[p, "Estimate"] + c(-1, 1) * qt(0.975, s$df[2]) * co[p, "Std. Error"]
      put(paste(w, p, "ciLow", sep = "."), ci[1])
      put(paste(w, p, "ciHigh", sep = "."), ci[2])
    }
  }
  put(paste(w, "residualSd", sep = "."), s$sigma)
  put(paste(w, "rss", sep = "."), deviance(m))
}
m <- fits$none
k <- length(coef(m)) + 1
n <- nrow(d)
put("none.logLikelihood", as.numeric(logLik(m)))
put("none.aic", AIC(m))
put("none.aicc", AIC(m) + 2 * k * (k + 1) / (n - k - 1))
put("none.bic", BIC(m))
put("none.rSquared", 1 - sum(residuals(m)^2) / sum((d$rate - mean(d$rate))^2))
writeLines(out, "puromycin_nls.expected")
