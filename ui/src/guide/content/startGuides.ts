import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…** or begin one with **File ▸ New Project**.";

export const START_GROUP: GuideGroup = {
  id: "start",
  label: "Start here",
  guides: [
    {
      id: "tour",
      title: "Overview of the platform",
      summary: "What each part of the main window is for, so you know where to look for what.",
      example: OWN_PROJECT,
      intro:
        "Quillmere keeps a whole book in one .qlmr file: the boards of cards you plan on, the prose of every card, your cast and places, and the checks that read them.",
      steps: [
        {
          id: "s01",
          text: "The board fills the middle of the window. Each row is a track, each card a beat of the story, read left to right. Scroll sideways to travel through the book.",
        },
        {
          id: "s02",
          text: "The first buttons of the toolbar switch the board between **Develop**, where you plan card by card, **Chapters**, where the scenes gather into acts and chapters, and **Manuscript**, where you read the book as written.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "The **Card Dock** under the board holds cards you can drag in: your favourites, the **Starter Packs** and the cards of the track you are in. Show or hide it with **View ▸ Card Dock**.",
        },
        {
          id: "s04",
          text: "Click **View** on a card to open it in the **Beat Writer**, where you write the scene's prose. `Esc` closes it and takes you back to the board.",
        },
        {
          id: "s05",
          text: "Everything else lives in the menus: **Characters** for your cast, **View** for the panels (questions, plants, timeline, word count), **Tools** for the reports and the **Stem Studio**.",
          noPicture: true,
        },
        {
          id: "s21",
          text: "**File ▸ Take a Tour** (also in the **Help** menu) walks you round these parts on The Glass Key, a finished short mystery. Each stop lights one control and opens what it describes; the arrow keys move on and back, and `Esc` ends the tour and closes the example.",
        },
        {
          id: "s11",
          text: "The **Character Motivation Matrix** button on the toolbar (or **Characters ▸ Conflicts & Connections**) sets your characters against each other, with what each wants from the others.",
        },
        {
          id: "s12",
          text: "**Plants & Payoffs** on the toolbar lists each detail you set up and the scene where it pays off; a card lists its own under **Plants & Payoffs**.",
        },
        {
          id: "s13",
          text: "**View ▸ Filter Beats…** opens the **Filter Matrix**: choose characters, places or threads, and the board shows the cards that hold them.",
        },
        {
          id: "s17",
          text: "**Glance** on the toolbar shows the board's cards as small tiles on one page, so the shape of the whole book shows at once.",
        },
        {
          id: "s19",
          text: "**Probe** searches every board of the project at once: choose **Probe** on the toolbar or **Help ▸ Probe Search** and type what you are looking for.",
        },
        {
          id: "s20",
          text: "**View ▸ Dashboard** opens the Dashboard in a window of its own, so the project's figures stay in view beside the planner.",
          noPicture: true,
        },
      ],
    },
    {
      id: "getting-started",
      title: "Getting started: begin anywhere",
      summary: "Start a project from a blank board, a story structure or a file you already have.",
      example: "Begins from nothing: choose **File ▸ New Project**.",
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ New Project**. The new project opens on one board with a first track, ready for cards.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "Click **Add Blank Scene Card** at the end of a track, then type the new card's title.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "Prefer a shape to start from? **File ▸ Templates ▸ Story Structures** lays out the beats of a known structure as cards you can rename or delete.",
          noPicture: true,
        },
        {
          id: "s04",
          text: "Save with `Ctrl+S`. The first save asks where the .qlmr file goes; after that, Save writes over it in place.",
          noPicture: true,
        },
        {
          id: "s05",
          text: "Rather see a finished project first? **File ▸ Story Examples** (or **Story Examples** on the Welcome screen) opens one of six, from a play to a screenplay, with every part of the planner filled in. Change what you like: **Save** asks where to keep your own copy, and the example itself stays as it was.",
        },
      ],
    },
    {
      id: "beat-card",
      title: "Anatomy of a beat card",
      summary: "What the parts of a scene card show and how to change each one.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "The title sits at the top of the card; click it to rename the beat. The line under it is the synopsis, a sentence or two on what happens.",
          beside: true,
        },
        {
          id: "s02",
          text: "The coloured mark beside the card's number stands for **Speed**, **Demand** and **Tension**: how fast the scene moves, how much it asks of the reader and how tight it is. The **Waveform** strip draws all three across the board.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**View ▸ Card View** chooses how much each card shows, from **Detailed** to **Compact**; **Cycle Card Height** in the same menu steps through the heights.",
          noPicture: true,
        },
        {
          id: "s04",
          text: "Drag a card by its body to move it along its track or to another track. Drop it on another card to make a stack.",
          noPicture: true,
        },
      ],
    },
    {
      id: "keep-safe",
      title: "Keep your work safe",
      summary: "Autosave, backups and going back to an earlier version of the project.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**File ▸ Autosave** chooses how often the open project is saved for you. Choose **Off** to save only when you ask.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "**File ▸ Auto Backup** keeps copies of the project beside your saves, for example **Every hour**, so an earlier state is always there to go back to.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**File ▸ Auto Backup ▸ Restore Earlier Version…** lists the backups by date. Choose one to bring that version back.",
        },
      ],
    },
    {
      id: "settings",
      title: "Settings and preferences: make the app yours",
      summary: "Change the look, the shortcuts and how the planner behaves.",
      example: "Works with or without a project open.",
      steps: [
        {
          id: "s01",
          text: "Open **Quillmere ▸ Settings…** to change the planner's behaviour; each section says what its choices do.",
        },
        {
          id: "s02",
          text: "**View ▸ Theme** switches between **Light** and **Dark**; **Zoom In**, **Zoom Out** and **Actual Size** change the size of everything in the window.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**Edit ▸ Customize Keyboard Shortcuts…** lets you give any menu command the keys you like, or clear a shortcut you keep pressing by mistake.",
        },
      ],
    },
    {
      id: "scrivener",
      title: "Import and organise from Scrivener",
      summary: "Bring a project's binder in as boards, characters and places.",
      example: "Needs a Scrivener project folder of yours: choose **File ▸ Import Scrivener Project…**.",
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ Import Scrivener Project…** and pick the project's folder.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "The dialog shows the binder. For each group, choose whether it becomes a board, your cast or your places, and how deep its documents go as cards.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "Confirm, and the new project opens with the documents' text kept as notes on their cards. Nothing in the Scrivener project is changed.",
          noPicture: true,
        },
      ],
    },
  ],
};
