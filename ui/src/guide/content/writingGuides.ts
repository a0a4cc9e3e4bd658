import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const WRITING_GROUP: GuideGroup = {
  id: "writing",
  label: "Writing",
  guides: [
    {
      id: "beat-writer",
      title: "The Beat Writer toolbar",
      summary: "Write a scene's prose beside its plan, with the tools you need close by.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Click **View** on a card to open the **Beat Writer**. The scene's prose fills the page; its title and synopsis stay above it.",
        },
        {
          id: "s02",
          text: "The toolbar's **Find** (`Ctrl+F`) finds and replaces within the scene; **Focus** and **Typewriter** keep the line you are writing in the middle of the screen.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "`Esc` closes the **Beat Writer**. What you wrote is already on the card.",
          noPicture: true,
        },
      ],
    },
    {
      id: "capture-ideas",
      title: "Catching ideas before they have a place",
      summary: "Write an idea down at once and find it a scene later.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**Add ▸ Quick Note…** opens a note wherever you are. Type the idea and close it; it is kept with the project.",
        },
        {
          id: "s02",
          text: "**View ▸ Notes** lists every note. Pin one to a card when you know where it belongs.",
          noPicture: true,
        },
      ],
    },
    {
      id: "stem-studio",
      title: "Turn stems into shareable cards",
      summary: "Make a picture card of a line from your book.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **Tools ▸ Stem Studio**. Choose a line and a look, and the card is drawn as you change them.",
        },
        {
          id: "s02",
          text: "Download the card as a picture, one at a time or a whole batch into a folder.",
          noPicture: true,
        },
      ],
    },
    {
      id: "drafts-takes",
      title: "Drafts, takes and auditioning scenes",
      summary: "Keep more than one version of a scene and choose between them.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "In the **Beat Writer**, open **Drafts & takes** (it may sit under **More tools**) and save the prose as a take before you rewrite it.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "Name the takes so you know them again; bring one back when the rewrite did not work.",
          noPicture: true,
        },
      ],
    },
    {
      id: "writing-time",
      title: "Plan your writing time",
      summary: "Set the sessions you mean to write in and see them beside the book.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **Schedule** under the toolbar's **More** to plan when you write and what you mean to work on in each session.",
        },
      ],
    },
    {
      id: "deadline",
      title: "Draft to deadline",
      summary: "Set a target and a date, and write towards them a session at a time.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**View ▸ Word Count** shows the board's words against the project's target and deadline, and what you wrote today.",
        },
        {
          id: "s04",
          text: "Start the **Sprint Timer** from **View ▸ Sprint Timer**, choose how long to write, and write until it ends.",
        },
      ],
    },
    {
      id: "writing-record",
      title: "Show how you wrote it",
      summary: "A record of your writing sessions, for yourself or for someone who asks.",
      example: "Works on a project you have been writing in.",
      steps: [
        {
          id: "s01",
          text: "Choose **Reports ▸ Writing Record** and **Start tracking this project**: from then on it keeps a record, on this computer, of how the project was written.",
        },
      ],
    },
    {
      id: "line-editing",
      title: "Line Editing: checking your prose",
      summary: "Go through the prose sentence by sentence with the checks beside you.",
      example: "Works on a project whose scenes have prose.",
      steps: [
        {
          id: "s01",
          text: "Choose **View ▸ Line Editing**. The checks mark what may need a second look in the prose: echoes, filler words, tense slips, dialogue punctuation and more.",
        },
        {
          id: "s02",
          text: "Step from mark to mark and change the line in place, or leave it when it is the way you want it.",
          noPicture: true,
        },
      ],
    },
  ],
};
