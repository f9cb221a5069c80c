/*
 * Holds six closing tales and picks one by number. Each tale is a compile-time LocalizedText
 * filled by position, so its strings stand in a fixed order: English, French, German, Japanese,
 * Korean, Russian, Spanish. AfterStoryOf compares the key with six fixed values and hands out the
 * address of the matching constant, or null. Nothing is built or changed at run time, so calls can
 * repeat and come in whatever order suits the caller. The constants are private to this source,
 * which makes AfterStoryOf the one way to reach them.
 */
#include "game/menus/after_stories.h"

namespace pixeltale {

namespace {

// The comma after a string's last piece ends one language and starts the next; neighbouring
// literals without a comma join into one string. Dropping a comma would glue two languages
// together and move the later ones up a place, so Spanish would land in the Russian slot. The
// asterisks and the newline are part of the text as handed out, and the seven versions keep them
// at the same spots: around the first sentence and right after it.
constexpr LocalizedText kBluebird{
    "*The bluebird sent by the Dream Watcher represents the girl's happiness.*\nThe girl was able to conquer her fear of "
    "darkness by sharing her happiness with others.",
    "*L'oiseau bleu envoyé par le Gardien des Rêves représente le bonheur de la fillette.*\nEn partageant son bonheur "
    "avec les autres, elle a pu vaincre sa peur du noir.",
    "*Der blaue Vogel, den der Traumwächter schickte, steht für das Glück des Mädchens.*\nIndem sie ihr Glück mit "
    "anderen teilte, konnte sie ihre Angst vor der Dunkelheit überwinden.",
    "*夢の番人が送った青い鳥は、少女の幸せのしるしです。*\n少女は幸せをみんなと分け合うことで、暗闇への恐れに打ち勝つことができました。",
    "*꿈의 파수꾼이 보낸 파랑새는 소녀의 행복을 뜻합니다.*\n소녀는 행복을 다른 이들과 나누며 어둠에 대한 두려움을 이겨낼 수 있었습니다.",
    "*Синяя птица, посланная Хранителем снов, — это счастье девочки.*\nДелясь своим счастьем с другими, девочка "
    "смогла победить страх темноты.",
    "*El pájaro azul que envió el Vigilante de los Sueños representa la felicidad de la niña.*\nAl compartir su "
    "felicidad con los demás, la niña logró vencer su miedo a la oscuridad."};

// Looks back to the bluebird of the text above, so the bird has to keep its name in each language,
// such as "oiseau bleu" in French or "青い鳥" in Japanese. Joining adds no space of its own: pieces
// in languages that put spaces between words end with one before the closing quote, as after "What
// if it slipped away?". The Japanese pieces end without one, since it would show up as a gap in
// mid-sentence.
constexpr LocalizedText kRestless{
    "The girl was holding happiness in her hands, but she grew restless as time went on. What if it slipped away? "
    "She held it tighter and tighter, until she could no longer play or laugh. Then she remembered the bluebird: "
    "happiness is not kept in a closed hand, it grows when it is given away.",
    "La fillette tenait le bonheur entre ses mains, mais elle devint inquiète avec le temps. Et s'il lui échappait ? "
    "Elle le serra de plus en plus fort, jusqu'à ne plus pouvoir jouer ni rire. Alors elle se souvint de l'oiseau "
    "bleu : le bonheur ne se garde pas dans une main fermée, il grandit quand on le donne.",
    "Das Mädchen hielt das Glück in seinen Händen, doch mit der Zeit wurde es unruhig. Was, wenn es ihm entglitt? "
    "Es hielt es immer fester, bis es weder spielen noch lachen konnte. Da erinnerte es sich an den blauen Vogel: "
    "Glück bewahrt man nicht in einer geschlossenen Hand, es wächst, wenn man es verschenkt.",
    "少女は幸せを両手に抱えていましたが、時がたつにつれて不安になりました。もし逃げてしまったら？少女は幸せをぎゅっと握りしめ、"
    "遊ぶことも笑うこともできなくなりました。そのとき青い鳥を思い出しました。幸せは握った手の中ではなく、分け合うほど大きくなるのです。",
    "소녀는 두 손에 행복을 쥐고 있었지만, 시간이 지날수록 불안해졌습니다. 행복이 달아나 버리면 어쩌지? 소녀는 행복을 점점 더 꽉 "
    "움켜쥐었고, 결국 놀지도 웃지도 못하게 되었습니다. 그때 소녀는 파랑새를 떠올렸습니다. 행복은 움켜쥔 손이 아니라, 나눌수록 커지는 "
    "것이라는 걸요.",
    "Девочка держала счастье в руках, но со временем ей стало тревожно. А вдруг оно ускользнёт? Она сжимала его всё "
    "крепче, пока не разучилась играть и смеяться. И тогда она вспомнила синюю птицу: счастье не хранят в сжатой "
    "ладони, оно растёт, когда им делишься.",
    "La niña tenía la felicidad en sus manos, pero con el tiempo se fue inquietando. ¿Y si se le escapaba? La apretó "
    "cada vez más fuerte, hasta que ya no podía jugar ni reír. Entonces recordó al pájaro azul: la felicidad no se "
    "guarda en un puño cerrado, crece cuando se comparte."};

// Speaks of the same Dream Watcher as the bluebird text, and the two share that name in each
// language, for example "Traumwächter" in German and "夢の番人" in Japanese, so a rename has to touch
// both. Whether a string is written in one piece, like the Japanese and Korean here, or in several
// makes no difference to the text that results.
constexpr LocalizedText kWatcher{
    "The Dream Watcher has been watching her all along, wishing her to overcome her fears and grow up to her full "
    "potential.",
    "Le Gardien des Rêves a veillé sur elle depuis le début, souhaitant qu'elle surmonte ses peurs et grandisse "
    "pleinement.",
    "Der Traumwächter hat die ganze Zeit über sie gewacht und sich gewünscht, dass sie ihre Ängste überwindet und "
    "ganz über sich hinauswächst.",
    "夢の番人はずっと少女を見守っていました。少女が恐れを乗り越え、思いきり大きく育つことを願いながら。",
    "꿈의 파수꾼은 처음부터 소녀를 지켜보고 있었습니다. 소녀가 두려움을 이겨내고 마음껏 자라나기를 바라면서요.",
    "Хранитель снов всё это время присматривал за ней, желая, чтобы она преодолела свои страхи и выросла во всей "
    "своей силе.",
    "El Vigilante de los Sueños la ha estado cuidando desde el principio, deseando que venciera sus miedos y creciera "
    "con todo su potencial."};

// The English opens with "he" and names Teddy Bear only near the end, so the first sentences rely
// on a reader who already knows whose story this is. Unlike the bluebird text it holds no newline:
// each version is a single long paragraph, and breaking it into lines is left to whatever displays
// it. An edit to the tale has to be made seven times, as no version is derived from another.
constexpr LocalizedText kPumpkinFairy{
    "The Pumpkin Fairy he met in Nightmare's dream was a guardian of the dream seed. Long ago the seed was planted in "
    "every child's heart, so that each of them could dream a world of their own. Nightmare wanted all the seeds for "
    "himself and hid them in a garden where the night never ended. The fairy stayed behind to keep the last seed "
    "warm, lighting her pumpkin lantern every evening. When Teddy Bear found her, the lantern was almost out. He "
    "shared his own little light with her, and the seed woke up and began to grow again.",
    "La Fée Citrouille qu'il rencontra dans le rêve de Cauchemar était une gardienne de la graine des rêves. Autrefois, "
    "la graine avait été semée dans le cœur de chaque enfant, pour que chacun puisse rêver son propre monde. Cauchemar "
    "voulut toutes les graines pour lui et les cacha dans un jardin où la nuit ne finissait jamais. La fée resta pour "
    "garder au chaud la dernière graine, allumant chaque soir sa lanterne-citrouille. Quand Nounours la trouva, la "
    "lanterne était presque éteinte. Il partagea avec elle sa petite lumière, et la graine se réveilla et se remit à "
    "pousser.",
    "Die Kürbisfee, die er in Albtraums Traum traf, war eine Hüterin des Traumsamens. Vor langer Zeit wurde der Same "
    "in das Herz jedes Kindes gelegt, damit jedes seine eigene Welt träumen konnte. Albtraum wollte alle Samen für "
    "sich und versteckte sie in einem Garten, in dem die Nacht nie endete. Die Fee blieb zurück, um den letzten Samen "
    "warm zu halten, und zündete jeden Abend ihre Kürbislaterne an. Als der Teddybär sie fand, war die Laterne fast "
    "erloschen. Er teilte sein kleines Licht mit ihr, und der Same erwachte und begann wieder zu wachsen.",
    "ナイトメアの夢で出会ったカボチャの妖精は、夢の種の守り手でした。むかし、夢の種はすべての子どもの心にまかれ、だれもが自分だけの世界を"
    "夢見ることができました。ナイトメアは種をひとりじめしようと、夜の終わらない庭に隠してしまいました。妖精は最後の種を温めるために残り、"
    "毎晩カボチャのランタンに灯をともしました。テディベアが見つけたとき、ランタンは消えかけていました。テディベアが自分の小さな光を分けると、"
    "種は目を覚まし、また育ちはじめました。",
    "나이트메어의 꿈에서 만난 호박 요정은 꿈 씨앗의 수호자였습니다. 오래전 꿈 씨앗은 모든 아이의 마음에 심어져, 누구나 자기만의 세상을 "
    "꿈꿀 수 있었습니다. 나이트메어는 씨앗을 모두 차지하려고 밤이 끝나지 않는 정원에 숨겨 버렸습니다. 요정은 마지막 씨앗을 따뜻하게 "
    "지키려고 남아, 매일 저녁 호박 등불을 밝혔습니다. 테디베어가 요정을 찾았을 때 등불은 거의 꺼져 있었습니다. 테디베어가 자신의 작은 "
    "빛을 나누어 주자, 씨앗은 깨어나 다시 자라기 시작했습니다.",
    "Тыквенная фея, которую он встретил во сне Кошмара, была хранительницей семени снов. Давным-давно это семя "
    "посадили в сердце каждого ребёнка, чтобы каждый мог видеть во сне свой собственный мир. Кошмар захотел все семена "
    "себе и спрятал их в саду, где ночь никогда не кончалась. Фея осталась, чтобы согревать последнее семя, и каждый "
    "вечер зажигала свой тыквенный фонарь. Когда Плюшевый мишка нашёл её, фонарь почти погас. Он поделился с ней своим "
    "маленьким огоньком, и семя проснулось и снова начало расти.",
    "El Hada Calabaza que conoció en el sueño de Pesadilla era una guardiana de la semilla de los sueños. Hace mucho "
    "tiempo, la semilla se plantó en el corazón de cada niño, para que todos pudieran soñar su propio mundo. Pesadilla "
    "quiso todas las semillas para él y las escondió en un jardín donde la noche nunca terminaba. El hada se quedó "
    "para mantener caliente la última semilla, encendiendo cada noche su farol de calabaza. Cuando el Osito la "
    "encontró, el farol casi se había apagado. Él compartió con ella su pequeña luz, y la semilla despertó y volvió a "
    "crecer."};

// Nightmare and Teddy Bear carry the same translated names as in the Pumpkin Fairy text: Cauchemar
// and Nounours in French, Albtraum and Teddybär in German, Pesadilla and Osito in Spanish. Teddy
// Bear returns in the compass text too, so changing his name means changing three constants.
constexpr LocalizedText kTrickery{
    "Nightmare was skilled in fooling people with his lies and trickery. But a lie only lives as long as someone "
    "believes it. When Teddy Bear stopped being afraid and looked at him closely, Nightmare turned out to be nothing "
    "more than a lonely shadow who had never been given a dream.",
    "Cauchemar était passé maître dans l'art de tromper les gens par ses mensonges et ses ruses. Mais un mensonge ne "
    "vit que tant que quelqu'un y croit. Quand Nounours cessa d'avoir peur et le regarda de près, Cauchemar n'était "
    "plus qu'une ombre solitaire à qui l'on n'avait jamais offert de rêve.",
    "Albtraum verstand es meisterhaft, die Leute mit Lügen und Tricks zu täuschen. Doch eine Lüge lebt nur, solange "
    "jemand an sie glaubt. Als der Teddybär keine Angst mehr hatte und genau hinsah, war Albtraum nur noch ein "
    "einsamer Schatten, dem nie jemand einen Traum geschenkt hatte.",
    "ナイトメアは、うそとごまかしで人をだますのが得意でした。でも、うそはだれかが信じているあいだしか生きられません。テディベアがこわがるのを"
    "やめてよく見つめると、ナイトメアは一度も夢をもらったことのない、ひとりぼっちの影にすぎませんでした。",
    "나이트메어는 거짓말과 속임수로 사람들을 속이는 데 능숙했습니다. 하지만 거짓말은 누군가 믿어 줄 때만 살아 있을 수 있습니다. "
    "테디베어가 두려움을 멈추고 가만히 바라보자, 나이트메어는 한 번도 꿈을 선물받지 못한 외로운 그림자일 뿐이었습니다.",
    "Кошмар умел обманывать всех своей ложью и хитростями. Но ложь живёт, лишь пока в неё кто-то верит. Когда "
    "Плюшевый мишка перестал бояться и присмотрелся, Кошмар оказался всего лишь одинокой тенью, которой никто никогда "
    "не дарил сна.",
    "Pesadilla era experto en engañar a la gente con sus mentiras y trucos. Pero una mentira solo vive mientras "
    "alguien la cree. Cuando el Osito dejó de tener miedo y lo miró de cerca, Pesadilla no era más que una sombra "
    "solitaria a la que nunca le habían regalado un sueño."};

// The "dream keeper" here is worded apart from the "Dream Watcher" of the earlier texts. English,
// German, Japanese, Korean and Spanish use a different word for each, while French and Russian
// differ only in capital letters, so a search for one name in those two languages can easily turn
// up the other. Quotation marks inside the text are single or Japanese ones, which need no
// escaping within a C++ literal.
constexpr LocalizedText kCompass{
    "The compass that the dream keeper first gave Teddy Bear is called the Growth Compass. It never points north. It "
    "points towards the thing you are most afraid to try, because that is the way you grow. Teddy Bear keeps it "
    "still, and gives it to every child who is ready to set out on a dream of their own.",
    "La boussole que le gardien des rêves donna d'abord à Nounours s'appelle la Boussole de Croissance. Elle n'indique "
    "jamais le nord. Elle montre ce que l'on a le plus peur d'essayer, car c'est par là que l'on grandit. Nounours la "
    "garde toujours, et la confie à chaque enfant prêt à partir vers son propre rêve.",
    "Der Kompass, den der Traumhüter dem Teddybären zuerst schenkte, heißt Wachstumskompass. Er zeigt nie nach "
    "Norden. Er zeigt auf das, was man sich am meisten zu versuchen fürchtet, denn dort wächst man. Der Teddybär "
    "bewahrt ihn bis heute und gibt ihn jedem Kind, das bereit ist, zu seinem eigenen Traum aufzubrechen.",
    "夢の守り手が最初にテディベアにわたしたコンパスは「成長のコンパス」と呼ばれています。それは決して北を指しません。いちばんこわくて試せないこと"
    "のほうを指すのです。そこへ進むことで大きくなれるから。テディベアは今もそれを大切に持ち、自分の夢へ旅立つ子どもたちに手わたしています。",
    "꿈의 지킴이가 테디베어에게 처음 건넨 나침반은 '성장의 나침반'이라고 불립니다. 이 나침반은 결코 북쪽을 가리키지 않습니다. 가장 "
    "두려워서 해 보지 못한 일을 가리키지요. 그쪽으로 가야 자랄 수 있으니까요. 테디베어는 지금도 그것을 간직하고, 자기만의 꿈을 향해 "
    "떠날 준비가 된 아이들에게 건네줍니다.",
    "Компас, который хранитель снов первым подарил Плюшевому мишке, называется Компасом роста. Он никогда не "
    "показывает на север. Он указывает на то, что страшнее всего попробовать, ведь именно так и растёшь. Мишка "
    "бережёт его до сих пор и отдаёт каждому ребёнку, готовому отправиться к своей мечте.",
    "La brújula que el guardián de los sueños le dio primero al Osito se llama la Brújula del Crecimiento. Nunca "
    "señala el norte. Señala aquello que más miedo te da intentar, porque ese es el camino para crecer. El Osito "
    "todavía la guarda, y se la da a cada niño que está listo para partir hacia su propio sueño."};

}  // namespace

// The result points at a constant that lives as long as the program, so callers may keep it and
// must not free it. The same key gives the same address each time. The pointer leads to all seven
// languages at once; choosing one is left to the caller. For example, 10014 returns the Pumpkin
// Fairy text, while its neighbour 10013 returns null.
const LocalizedText* AfterStoryOf(int key) {
  switch (key) {
    // Keys are matched as exact values, never as ranges. The cases follow the order of the
    // constants above and not that of the numbers, which has no effect on the result. A new tale
    // needs its own case here, and a number used twice would not compile.
    case 10008: return &kBluebird;
    case 20006: return &kRestless;
    case 30004: return &kWatcher;
    case 10014: return &kPumpkinFairy;
    case 20011: return &kTrickery;
    case 30008: return &kCompass;
    // Covers zero and negative keys as well. Null is an ordinary answer meaning that no tale
    // follows, so callers have to test for it before reading the text.
    default: return nullptr;
  }
}

}  // namespace pixeltale
