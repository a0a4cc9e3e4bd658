// The math the shapes use, re-exported from the painters' one math module.

export { sin, cos, exp, pow, atan2, hypot, angd, gauss, PI, TAU, cbrt } from "../math";
export const abs = Math.abs;
export const max = Math.max;
export const min = Math.min;
