// An independent reader and writer of the progress file, on Mono's own serializer.
//   write FILE    stores the progress that standard input lists
//   read FILE     lists a file's progress: reached, played, then a tab-separated line for each level
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: System.Reflection.AssemblyVersion("1.0.0.0")]

namespace Karn {

[Serializable]
public class PlayerProgress {
    public string lastLevelReached = "";
    public string lastLevelPlayed = "";
    public Dictionary<string, List<string>> bonusCollectables = new Dictionary<string, List<string>>();
}

static class Peer {
    static void Main(string[] args) {
        Console.InputEncoding = Console.OutputEncoding = new UTF8Encoding(false);
        if (args[0] == "write") Write(args[1]); else Read(args[1]);
    }

    static void Write(string path) {
        var progress = new PlayerProgress {lastLevelReached = Console.ReadLine(), lastLevelPlayed = Console.ReadLine()};
        for (string line; (line = Console.ReadLine()) != null;) {
            var words = line.Split('\t');
            var keys = progress.bonusCollectables[words[0]] = new List<string>();
            foreach (var key in words.Skip(1)) keys.Add(string.Intern(key));  // so that equal keys are shared
        }
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, progress);
    }

    static void Read(string path) {
        PlayerProgress progress;
        using (var file = File.OpenRead(path)) progress = (PlayerProgress)new BinaryFormatter().Deserialize(file);
        Console.WriteLine(progress.lastLevelReached);
        Console.WriteLine(progress.lastLevelPlayed);
        foreach (var level in progress.bonusCollectables.Keys) {
            Console.WriteLine(string.Join("\t", new[] {level}.Concat(progress.bonusCollectables[level])));
        }
    }
}

}
