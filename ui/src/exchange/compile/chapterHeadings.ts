// Chapter headings as every writer words them: "Chapter Twenty-One", the
// chapter's name, or both.

const UNITS = [
  "Zero",
  "One",
  "Two",
  "Three",
  "Four",
  "Five",
  "Six",
  "Seven",
  "Eight",
  "Nine",
  "Ten",
  "Eleven",
  "Twelve",
  "Thirteen",
  "Fourteen",
  "Fifteen",
  "Sixteen",
  "Seventeen",
  "Eighteen",
  "Nineteen",
];
const TENS = ["", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"];

/** How chapter headings are worded. */
export type HeadingStyle = "number" | "name" | "both";

/** A chapter number in words from 1 to 99 ("Twenty-One"); in digits from 100 on. */
export function chapterNumberWords(n: number): string {
  if (!Number.isInteger(n) || n < 1 || n >= 100) return String(n);
  if (n < 20) return UNITS[n];
  const tens = TENS[Math.floor(n / 10)];
  return n % 10 === 0 ? tens : `${tens}-${UNITS[n % 10]}`;
}

/** The heading lines of chapter `n` named `name`: none for board order (a null name), else as the style asks. */
export function chapterHeadingLines(name: string | null, n: number, headingStyle: HeadingStyle | string): string[] {
  if (name === null) return [];
  const number = `Chapter ${chapterNumberWords(n)}`;
  if (headingStyle === "name") return [name];
  if (headingStyle === "both") return [number, name];
  return [number];
}
