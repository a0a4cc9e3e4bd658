import type { GuideGroup } from "../model";

const DRACULA = "Works on Dracula, a screenplay: choose **File ▸ Story Examples ▸ Dracula (Screenplay)**.";

export const SCRIPTWRITING_GROUP: GuideGroup = {
  id: "scriptwriting",
  label: "Scriptwriting",
  guides: [
    {
      id: "script-import",
      title: "Bring in a script you've already started",
      summary: "Turn a Fountain or Final Draft file into a board with a card for every scene.",
      example: "Needs a script of yours saved as Fountain (.fountain) or Final Draft (.fdx).",
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ Import Fountain / Final Draft…** and pick the script.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "**Import Script** says what it found before anything changes: the board, a card for each scene heading, the characters from who speaks, the locations from the headings and the acts. Notes and lines it has no place for are listed under it.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "Choose **Build Project**. The script opens as a new project, each scene's text on its card; the project you had open closes and its saved file stays as it was.",
          noPicture: true,
        },
      ],
    },
    {
      id: "script-pages",
      title: "Know how long your script runs",
      summary: "See the script laid out on its pages and how many minutes they make.",
      example: DRACULA,
      steps: [
        {
          id: "s01",
          text: "Choose **Manuscript** on the toolbar. A screenplay opens on **Pages**, laid out as it prints, with the page you are on, the page count and the running time at a minute a page.",
        },
        {
          id: "s02",
          text: "**Paper** chooses US Letter or A4; both hold the same lines, so a page is still about a minute. Switch to **Edit** to write, and back to **Pages** to see where the pages break now.",
          noPicture: true,
        },
      ],
    },
    {
      id: "script-compile",
      title: "Send a script out in the format it's asked for",
      summary: "Compile the screenplay to Final Draft, Fountain, a print-ready PDF or a Word file.",
      example: DRACULA,
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ Compile Manuscript…**. Under **Contents**, tick the scenes to send; **Front & Back Matter** and **Formatting** set the rest.",
        },
        {
          id: "s02",
          text: "Under **Output** choose the format: **Final Draft (.fdx)** or **Fountain** for another screenwriting program, **Print-ready PDF** for script pages as they print, or **Word (.docx)**. Then choose **Compile** and where the file goes.",
          noPicture: true,
        },
      ],
    },
  ],
};
