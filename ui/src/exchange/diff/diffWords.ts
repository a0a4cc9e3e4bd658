// A word-by-word difference of two texts, for the Beat Writer's Changes and
// for comparing an imported revision with the board. Tokens are runs of
// non-white-space or of white space, aligned along their longest common
// subsequence and walked from the start; where skipping either side keeps
// as long a subsequence, the insertion is taken first.

/** One run of a difference. */
export interface DiffPiece {
  kind: "same" | "ins" | "del";
  text: string;
  bold?: boolean;
  italic?: boolean;
  underline?: boolean;
}

// Beyond this many table cells (after the shared beginning is set aside) the
// shared ending is set aside too, and beyond it again the texts are shown as
// one deletion and one insertion: a difference never fails for size.
const TABLE_LIMIT = 4_000_000;

function tokens(text: string): string[] {
  return text.match(/\s+|\S+/g) ?? [];
}

function push(out: DiffPiece[], kind: DiffPiece["kind"], text: string): void {
  const last = out[out.length - 1];
  if (last && last.kind === kind) last.text += text;
  else out.push({ kind, text });
}

/** The walk along the longest common subsequence of two token lists, appended to `out`. */
function walk(a: readonly string[], b: readonly string[], out: DiffPiece[]): void {
  const n = a.length;
  const m = b.length;
  const w = m + 1;
  // lcs[i * w + j]: the longest common subsequence of a[i:] and b[j:].
  const lcs = new Uint32Array((n + 1) * w);
  for (let i = n - 1; i >= 0; i--)
    for (let j = m - 1; j >= 0; j--)
      lcs[i * w + j] = a[i] === b[j] ? lcs[(i + 1) * w + j + 1] + 1 : Math.max(lcs[(i + 1) * w + j], lcs[i * w + j + 1]);
  let i = 0;
  let j = 0;
  while (i < n && j < m) {
    if (a[i] === b[j]) {
      push(out, "same", a[i++]);
      j++;
    } else if (lcs[i * w + j + 1] >= lcs[(i + 1) * w + j]) push(out, "ins", b[j++]);
    else push(out, "del", a[i++]);
  }
  while (j < m) push(out, "ins", b[j++]);
  while (i < n) push(out, "del", a[i++]);
}

/** The pieces that turn `before` into `after`. */
export function diffWords(before: string, after: string): DiffPiece[] {
  if (before === after) return before === "" ? [] : [{ kind: "same", text: before }];
  let a = tokens(before);
  let b = tokens(after);
  const out: DiffPiece[] = [];
  // A shared beginning walks as "same" whatever follows it.
  let start = 0;
  while (start < a.length && start < b.length && a[start] === b[start]) push(out, "same", a[start++]);
  a = a.slice(start);
  b = b.slice(start);
  let tail: string[] = [];
  if ((a.length + 1) * (b.length + 1) > TABLE_LIMIT) {
    let k = 0;
    while (k < a.length && k < b.length && a[a.length - 1 - k] === b[b.length - 1 - k]) k++;
    tail = a.slice(a.length - k);
    a = a.slice(0, a.length - k);
    b = b.slice(0, b.length - k);
  }
  if ((a.length + 1) * (b.length + 1) > TABLE_LIMIT) {
    if (b.length) push(out, "ins", b.join(""));
    if (a.length) push(out, "del", a.join(""));
  } else walk(a, b, out);
  if (tail.length) push(out, "same", tail.join(""));
  return out;
}
