import { rot } from "../..";

/** `rot` then (u / s, v × s). */
export function stretch(x: number, y: number, a: number, s: number): [number, number] {
  const [u, v] = rot(x, y, a);
  return [u / s, v * s];
}
