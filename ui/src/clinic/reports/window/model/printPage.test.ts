import { describe, expect, it } from "vitest";
import { printDocument, printTitle } from "./printPage";

describe("printDocument", () => {
  it("escapes the title and carries only the delayed print call as script", () => {
    const html = printDocument(printTitle("A & <B>", "Story Health"), "p{}</style><script>x()</script>", "<main>canvas</main>");
    expect(html).toContain("<title>A &amp; &lt;B&gt;: Story Health</title>");
    // The style sheet cannot end its element early, so the one real script is the print call.
    expect(html.match(/<\/style/gi)).toHaveLength(1);
    expect(html.match(/<script>/g)).toHaveLength(2);
    expect(html).toContain("setTimeout(function(){window.print();},350)");
  });

  it.each([
    ["", "Report: Dossier"],
    ["  ", "Report: Dossier"],
    ["Tide", "Tide: Dossier"],
  ])("titles project %j as %s", (name, title) => expect(printTitle(name, "Dossier")).toBe(title));
});
