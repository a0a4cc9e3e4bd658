// Paragraph alignment and word diff, for scenes edited with tracking off:
// the only record of such edits is the difference between two texts.

/** One piece of a compared paragraph. */
export interface DiffPiece {
  kind: "same" | "ins" | "del";
  text: string;
}

function pushPiece(out: DiffPiece[], kind: DiffPiece["kind"], text: string): void {
  if (text === "") return;
  const last = out[out.length - 1];
  if (last && last.kind === kind) last.text += text;
  else out.push({ kind, text });
}

/** Runs of non-space and of space. */
export function diffTokens(text: string): string[] {
  return text.match(/\s+|\S+/g) ?? [];
}

/** `a` against `b` word by word over a longest common subsequence of their tokens. */
export function wordDiff(a: string, b: string): DiffPiece[] {
  const x = diffTokens(a);
  const y = diffTokens(b);
  const n = x.length;
  const m = y.length;
  const w = m + 1;
  // lcs[i * w + j]: the longest common part of x[i..] and y[j..].
  const lcs = new Uint32Array((n + 1) * w);
  for (let i = n - 1; i >= 0; i--) {
    for (let j = m - 1; j >= 0; j--) {
      lcs[i * w + j] = x[i] === y[j] ? lcs[(i + 1) * w + j + 1] + 1 : Math.max(lcs[(i + 1) * w + j], lcs[i * w + j + 1]);
    }
  }
  const out: DiffPiece[] = [];
  let i = 0;
  let j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && x[i] === y[j]) {
      pushPiece(out, "same", x[i]);
      i++;
      j++;
    } else if (j < m && (i >= n || lcs[i * w + j + 1] >= lcs[(i + 1) * w + j])) {
      pushPiece(out, "ins", y[j++]);
    } else {
      pushPiece(out, "del", x[i++]);
    }
  }
  return out;
}

function words(text: string): string[] {
  return text
    .toLowerCase()
    .split(/\s+/)
    .filter((t) => t !== "");
}

/** 1 for equal paragraphs, 0 with a blank one, else the Dice coefficient of their lower-case word multisets. */
export function paragraphSimilarity(a: string, b: string): number {
  if (a === b) return 1;
  const wa = words(a);
  const wb = words(b);
  if (wa.length === 0 || wb.length === 0) return 0;
  const counts = new Map<string, number>();
  for (const t of wa) counts.set(t, (counts.get(t) ?? 0) + 1);
  let shared = 0;
  for (const t of wb) {
    const c = counts.get(t) ?? 0;
    if (c > 0) {
      shared++;
      counts.set(t, c - 1);
    }
  }
  return (2 * shared) / (wa.length + wb.length);
}

const PAIR_AT = 0.5;
const EPS = 1e-9;

/** The old paragraphs aligned with the new ones, each pair compared word by word: one list of pieces per paragraph shown. */
export function alignParagraphs(oldParas: readonly string[], newParas: readonly string[]): DiffPiece[][] {
  const n = oldParas.length;
  const m = newParas.length;
  const w = m + 1;
  const sim = new Float64Array(n * Math.max(1, m));
  for (let i = 0; i < n; i++) for (let j = 0; j < m; j++) sim[i * m + j] = paragraphSimilarity(oldParas[i], newParas[j]);
  const best = new Float64Array((n + 1) * w);
  for (let i = n - 1; i >= 0; i--) {
    for (let j = m - 1; j >= 0; j--) {
      const s = sim[i * m + j];
      const take = s >= PAIR_AT ? s + best[(i + 1) * w + j + 1] : -1;
      best[i * w + j] = Math.max(take, best[(i + 1) * w + j], best[i * w + j + 1]);
    }
  }
  const out: DiffPiece[][] = [];
  const dropOld = (text: string) => out.push(text.trim() === "" ? [{ kind: "same", text }] : [{ kind: "del", text }]);
  const addNew = (text: string) => {
    if (text.trim() !== "") out.push([{ kind: "ins", text }]);
  };
  let i = 0;
  let j = 0;
  while (i < n && j < m) {
    const s = sim[i * m + j];
    const here = best[i * w + j];
    if (s >= PAIR_AT && Math.abs(s + best[(i + 1) * w + j + 1] - here) < EPS) {
      const pieces = wordDiff(oldParas[i], newParas[j]);
      out.push(pieces.length > 0 ? pieces : [{ kind: "same", text: oldParas[i] }]);
      i++;
      j++;
    } else if (Math.abs(best[(i + 1) * w + j] - here) < EPS) {
      dropOld(oldParas[i++]);
    } else {
      addNew(newParas[j++]);
    }
  }
  while (i < n) dropOld(oldParas[i++]);
  while (j < m) addNew(newParas[j++]);
  return out;
}
