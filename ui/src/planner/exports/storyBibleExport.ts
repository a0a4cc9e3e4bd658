// Writing the Story Bible: the Markdown ZIP through the save dialog, or the
// printable page through the print opener.

import { buildBibleHtml, buildBibleZip, downloadCompiled, type BibleData, type BibleOptions } from "../../exchange";
import { printHtmlViaIframe } from "../../kit/printPage";

export type BibleFormat = "pdf" | "markdown";

export async function generateStoryBible(data: BibleData, options: BibleOptions, format: BibleFormat): Promise<void> {
  if (format === "pdf") {
    await printHtmlViaIframe(buildBibleHtml(data, options));
    return;
  }
  const { fileName, bytes } = buildBibleZip(data, options);
  await downloadCompiled(bytes, fileName, undefined, "ZIP Archive");
}
